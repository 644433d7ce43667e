/*
 * Checks how look angles, input and recoil combine into the direction the player faces. Yaw and
 * pitch are in degrees; positive yaw turns left and positive pitch looks up, with -z as forward at
 * zero. Recoil is an offset laid over those angles, so tests compare the forward vector for what
 * is seen and the stored angles for where the player is aiming.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/look_control.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"
#include "player_scene_fixture.hpp"

namespace mg::test {
namespace {

TEST(LookControl, AnglesTakenFromARotationFaceTheSameWay) {
    struct Case {
        float yaw, pitch;
    };
    const Case cases[] = {{0.0f, 0.0f}, {90.0f, -10.0f}, {-135.0f, 25.0f}, {180.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        // Pitch is applied first and yaw about the vertical after it, so the view never rolls; the
        // angles can only be recovered in this same order.
        const glm::quat spawn = glm::angleAxis(glm::radians(c.yaw), glm::vec3(0.0f, 1.0f, 0.0f)) *
                                glm::angleAxis(glm::radians(c.pitch), glm::vec3(1.0f, 0.0f, 0.0f));
        const glm::vec2 angles = LookControl::anglesOf(spawn);
        // Folds away whole turns, so 180 and -180 count as the same heading.
        EXPECT_NEAR(std::remainder(angles.x - c.yaw, 360.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(angles.y, c.pitch, 1e-3f);

        PlayerScene scene;
        scene.start();
        scene.player->look->horizontalAngle = angles.x;
        scene.player->look->verticalAngle = angles.y;
        scene.frames(1);
        const glm::vec3 facing = spawn * glm::vec3(0.0f, 0.0f, -1.0f);
        EXPECT_NEAR(glm::distance(scene.player->forward(), facing), 0.0f, 1e-4f);
    }
}

TEST(LookControl, TurnsBySensitivityAndSlowerThroughAZoomedView) {
    struct Case {
        bool aim;
        float expectedRatio;  // of the turn without aiming
    };
    // Used only to read the sniper rifle's zoom from the weapon table, before the cases are
    // listed.
    PlayerScene probe;
    const float sniperZoom = probe.weapons[7]._baseMaxZoom;
    // Aiming slows the turn by the ratio of the zoomed field of view to the normal one, so the
    // same input moves the picture about as much.
    const Case cases[] = {{false, 1.0f}, {true, sniperZoom / WeaponHandler::DefaultFieldOfView}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aim);
        PlayerScene scene;
        Prefs::setInt(keys::weaponUnlockedKey(7), 1);
        Prefs::setInt(keys::selectedWeaponIndex, 7);
        scene.start();
        scene.run(WeaponInventory::LowerTime + WeaponInventory::RaiseTime + 0.05);
        LookControl& look = *scene.player->look;
        look.sensitivity = 2.0f;
        scene.player->input.aim = c.aim;
        // With sensitivity 2 this turns 20 degrees to the right, which is negative yaw, and 10
        // degrees up, before the zoom ratio.
        scene.player->input.look = {10.0f, 5.0f};
        scene.frames(1);
        EXPECT_NEAR(look.horizontalAngle, -20.0f * c.expectedRatio, 1e-3f) << "right is clockwise";
        EXPECT_NEAR(look.verticalAngle, 10.0f * c.expectedRatio, 1e-3f);
        // The input is not set again, so a second frame must add nothing.
        scene.frames(1);
        EXPECT_NEAR(look.verticalAngle, 10.0f * c.expectedRatio, 1e-3f) << "a turn is taken once";
    }
}

// A shot's recoil shows in the view at once and settles back onto the aim within a
// rifle's time between shots; the aim itself never moves.
TEST(LookControl, RecoilJoltsTheViewAndSettlesBackOntoTheAim) {
    PlayerScene scene;
    scene.start();
    LookControl& look = *scene.player->look;
    const glm::vec3 aim = scene.player->forward();
    look.kick(1.2f, 0.6f);
    // Applied directly rather than by running a frame, so the jolt is read before any of it has
    // settled.
    look.apply();
    const glm::vec3 jolted = scene.player->forward();
    // Forward has unit length, so the arcsine of its height is the pitch.
    EXPECT_NEAR(glm::degrees(std::asin(jolted.y)), 1.2f, 1e-3f);
    EXPECT_GT(jolted.x, 0.0f) << "a positive side kick swings right";
    scene.run(0.1);
    // For angles this small, the distance between two unit vectors is close to the angle between
    // them in radians.
    EXPECT_LT(glm::degrees(glm::distance(scene.player->forward(), aim)), 0.1f);
    EXPECT_FLOAT_EQ(look.verticalAngle, 0.0f);
    EXPECT_FLOAT_EQ(look.horizontalAngle, 0.0f);
}

}  // namespace
}  // namespace mg::test
