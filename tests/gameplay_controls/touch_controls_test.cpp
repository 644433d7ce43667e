#include "gameplay/player/touch_controls.hpp"

#include <gtest/gtest.h>

#include "balance/weapon_catalogue.hpp"
#include "controls_fixture.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"

namespace mg::test {
namespace {

using Role = TouchControls::Role;
constexpr float Radius = TouchControls::StickRadius;

// The walking share the stick gives at a share of its radius past the dead zone.
float walkAt(float share) {
    const float dead = TouchControls::DeadZone;
    return share <= dead ? 0.0f : std::min(1.0f, (share - dead) / (1.0f - dead));
}

TEST(TouchControls, StickCentresUnderTheThumbAndDeflectionSetsSpeed) {
    struct Case {
        const char* what;
        glm::vec2 landing;  // screen pixels, y down
        glm::vec2 thumb;    // from the landing point, screen pixels, y down
        glm::vec2 move;
        bool sprint;
    };
    const Case cases[] = {
        {"resting in the dead zone", {300, 800}, {5, -4}, {0, 0}, false},
        {"half way up walks forward slowly",
         {300, 800},
         {0, -Radius / 2},
         {0, walkAt(0.5f)},
         false},
        {"at the rim to the right strafes at full speed", {700, 400}, {Radius, 0}, {1, 0}, false},
        {"just past the rim still walks", {500, 600}, {0, -1.1f * Radius}, {0, 1}, false},
        {"far past the rim sprints", {500, 600}, {0, -2.0f * Radius}, {0, 1}, true},
        {"pulled back and left", {200, 900}, {-Radius, Radius}, {-0.70711f, -0.70711f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ControlsScene scene;
        scene.start();
        scene.down(1, c.landing);
        scene.frames();
        ASSERT_TRUE(scene.touch->stickHeld());
        // Reference space has its origin at the bottom left.
        EXPECT_EQ(scene.touch->stickCentre(), glm::vec2(c.landing.x, 1080.0f - c.landing.y));
        EXPECT_EQ(scene.player->input.move, glm::vec2(0.0f));

        scene.move(1, c.landing + c.thumb);
        scene.frames();
        EXPECT_NEAR(scene.player->input.move.x, c.move.x, 1e-4f);
        EXPECT_NEAR(scene.player->input.move.y, c.move.y, 1e-4f);
        EXPECT_EQ(scene.player->input.sprint, c.sprint);
        EXPECT_LE(glm::distance(scene.touch->stickKnobPosition(), scene.touch->stickCentre()),
                  Radius + 1e-3f);

        scene.up(1, c.landing + c.thumb);
        scene.frames(2);
        EXPECT_FALSE(scene.touch->stickHeld());
        EXPECT_EQ(scene.player->input.move, glm::vec2(0.0f));
        EXPECT_FALSE(scene.player->input.sprint);
    }
}

TEST(TouchControls, StickWalksThePlayerWhereItPoints) {
    ControlsScene scene;
    scene.start();
    const glm::vec3 from = scene.player->position();
    scene.down(1, {300, 800});
    scene.frames();
    scene.move(1, {300, 800 - Radius});
    scene.frames(60);
    // The player faces -z; the stick pushed up walks it that way at walking speed.
    const glm::vec3 walked = scene.player->position() - from;
    EXPECT_LT(walked.z, -3.0f);
    EXPECT_NEAR(walked.x, 0.0f, 0.05f);
}

TEST(TouchControls, LookPadTurnsByReferencePixelsFilteringJitterAndSpikes) {
    struct Case {
        const char* what;
        glm::ivec2 screen;
        std::vector<glm::vec2> steps;  // screen pixels per frame, y down
        float yaw, pitch;              // degrees turned (yaw positive to the right)
    };
    const float perPixel = TouchControls::DegreesPerPixel;
    const float most = TouchControls::MaxStepPixels;
    const Case cases[] = {
        {"a drag right turns right", {1920, 1080}, {{50, 0}, {50, 0}}, 100 * perPixel, 0},
        {"a drag up looks up", {1920, 1080}, {{0, -40}}, 0, 40 * perPixel},
        {"the same share of a smaller screen turns alike",
         {1280, 720},
         {{100, 0}},
         150 * perPixel,
         0},
        {"a wobble below the threshold turns nothing",
         {1920, 1080},
         {{1, 0}, {-1, 0}, {1, 0}},
         0,
         0},
        {"slow creeping still adds up",
         {1920, 1080},
         std::vector<glm::vec2>(10, {1, 0}),
         10 * perPixel,
         0},
        {"a spike is clamped", {1920, 1080}, {{900, 0}}, most * perPixel, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ControlsScene scene;
        scene.input.setScreenSize(c.screen);
        scene.start();
        glm::vec2 at(0.75f * static_cast<float>(c.screen.x), 0.5f * static_cast<float>(c.screen.y));
        scene.down(2, at);
        scene.frames();
        for (const glm::vec2 step : c.steps) {
            at += step;
            scene.move(2, at);
            scene.frames();
        }
        EXPECT_EQ(*scene.touch->roleOf(2), Role::Look);
        // The look control turns left for a positive horizontal angle.
        EXPECT_NEAR(-scene.yaw(), c.yaw, 1e-3f);
        EXPECT_NEAR(scene.pitch(), c.pitch, 1e-3f);
    }
}

TEST(TouchControls, AFingerOnAWidgetNeitherLooksNorMoves) {
    struct Case {
        const char* what;
        glm::vec2 landing;
    };
    const Case cases[] = {
        {"a button on the right half", ControlsScene::OtherButtonAt},
        {"a button, dragged onto the look pad", ControlsScene::OtherButtonAt + glm::vec2(0, 60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ControlsScene scene;
        scene.start();
        scene.down(3, c.landing);
        scene.frames();
        ASSERT_NE(scene.touch->roleOf(3), nullptr);
        EXPECT_EQ(*scene.touch->roleOf(3), Role::Widget);
        scene.move(3, c.landing + glm::vec2(-300, 200));
        scene.frames(3);
        EXPECT_EQ(scene.yaw(), 0.0f);
        EXPECT_EQ(scene.pitch(), 0.0f);
        EXPECT_EQ(scene.player->input.move, glm::vec2(0.0f));
        EXPECT_FALSE(scene.player->input.fire);
        EXPECT_FALSE(scene.touch->stickHeld());
    }
}

TEST(TouchControls, TwoFingersKeepTheirRolesUntilTheyLift) {
    ControlsScene scene;
    scene.start();
    scene.down(1, {400, 700});   // left half: the stick
    scene.down(2, {1300, 500});  // right half: the look pad
    scene.frames();
    // Each finger crosses to the other's half; neither changes its job.
    scene.move(1, {400 + Radius, 700});
    scene.move(2, {700, 500});
    scene.frames();
    EXPECT_EQ(*scene.touch->roleOf(1), Role::Move);
    EXPECT_EQ(*scene.touch->roleOf(2), Role::Look);
    EXPECT_NEAR(scene.player->input.move.x, 1.0f, 1e-4f);
    EXPECT_NEAR(-scene.yaw(), -TouchControls::MaxStepPixels * TouchControls::DegreesPerPixel,
                1e-3f);

    // A third finger on the left while the stick is held looks instead of moving.
    scene.down(3, {200, 300});
    scene.frames();
    EXPECT_EQ(*scene.touch->roleOf(3), Role::Look);
    EXPECT_EQ(scene.touch->stickCentre(), glm::vec2(400, 380));

    // Lifted, a finger gives up its role; the next one there starts afresh.
    scene.up(1, {400 + Radius, 700});
    scene.up(3, {200, 300});
    scene.frames();
    EXPECT_EQ(scene.touch->roleOf(1), nullptr);
    scene.down(4, {1100, 900});  // the right half, but the stick is free: still a look
    scene.down(5, {600, 200});
    scene.frames();
    EXPECT_EQ(*scene.touch->roleOf(4), Role::Look);
    EXPECT_EQ(*scene.touch->roleOf(5), Role::Move);
    EXPECT_EQ(scene.touch->stickCentre(), glm::vec2(600, 880));
}

// What one hold of the fire button did: shots that left, and the view's turn.
struct Hold {
    int shots;
    float yaw, pitch;
};

Hold holdFire(glm::vec2 dragPerFrame, int heldFrames) {
    ControlsScene scene;
    Prefs::setInt(keys::weaponUnlockedKey(0), 1);
    Prefs::setInt(keys::selectedWeaponIndex, 0);
    scene.start();
    scene.frames(120);  // the weapon comes up
    const WeaponHandler* weapon = scene.player->inventory->current();
    EXPECT_TRUE(weapon && !weapon->unarmed);
    const int loaded = weapon->roundsInMagazine;

    glm::vec2 at = ControlsScene::FireButtonAt;
    scene.down(6, at);
    scene.frames();
    EXPECT_EQ(*scene.touch->roleOf(6), Role::Fire);
    for (int i = 0; i < heldFrames; ++i) {
        at += dragPerFrame;
        scene.move(6, at);
        scene.frames();
        EXPECT_TRUE(scene.player->input.fire) << "frame " << i;
    }
    scene.up(6, at);
    scene.frames();
    EXPECT_FALSE(scene.player->input.fire);
    const int fired = loaded - weapon->roundsInMagazine;
    scene.frames(30);
    EXPECT_EQ(loaded - weapon->roundsInMagazine, fired) << "fired after the finger lifted";
    return {fired, scene.yaw(), scene.pitch()};
}

TEST(TouchControls, HoldingAFireButtonFiresEveryFrameWhileItsDragAims) {
    constexpr int HeldFrames = 30;
    const Hold still = holdFire({0, 0}, HeldFrames);
    const Hold dragged = holdFire({-4, 2}, HeldFrames);

    // Half a second held: as many shots as the fire rate lets out, with or without the drag.
    const float fireRate = weaponCatalogue()[0]._baseFireRate;
    const int expected = static_cast<int>((HeldFrames + 1) / 60.0f / fireRate);
    EXPECT_GE(still.shots, expected);
    EXPECT_EQ(dragged.shots, still.shots);
    // The recoil is the same in both; the drag turned left and down on top of it.
    const float turn = HeldFrames * TouchControls::DegreesPerPixel;
    EXPECT_NEAR(dragged.yaw - still.yaw, 4.0f * turn, 1e-2f);
    EXPECT_NEAR(dragged.pitch - still.pitch, -2.0f * turn, 1e-2f);
}

}  // namespace
}  // namespace mg::test
