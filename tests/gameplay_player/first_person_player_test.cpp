/*
 * Drives the full player object through damage, scope reports and revival, and compares its state
 * with what the recording hooks saw. Constructing PlayerScene binds the preferences, so a test
 * that needs a certain level or weapon writes it next and calls start after that. From there time
 * moves only when the test runs frames, which makes the fade and weapon switch countable in frames
 * of 1/60 s.
 */
#include <gtest/gtest.h>

#include "gameplay/player/fade_overlay.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/look_control.hpp"
#include "gameplay/player/movement_control.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/image.hpp"
#include "player_data/preference_keys.hpp"
#include "player_scene_fixture.hpp"

namespace mg::test {
namespace {

// The added 0.05 s is three frames of margin after the weapon is up.
constexpr double SwitchTime = WeaponInventory::LowerTime + WeaponInventory::RaiseTime + 0.05;

TEST(FirstPersonPlayer, DamageRefreshesTheHudBeforeAndAfterAndHurtsMoreAboveLevel30) {
    struct Case {
        int level;
        float after;  // hit points after two hits of 10
    };
    // Levels 30 and 31 pin the boundary. Above it a hit of 10 costs 10.1, so two hits leave 100 -
    // 20.2 = 79.8.
    const Case cases[] = {{7, 80.0f}, {30, 80.0f}, {31, 79.8f}, {95, 79.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerScene scene;
        Prefs::setInt(keys::currentLevel, c.level);
        scene.start();
        scene.player->ApplyDamage(10.0f);
        scene.player->ApplyDamage(10.0f);
        EXPECT_FLOAT_EQ(scene.player->hitPoints, c.after);
        // Each hit refreshes before and after it: the last refresh shows what is left.
        const float between = 100.0f - (100.0f - c.after) / 2;
        const std::vector<float> seen = scene.hooks.hitPointsAtRefresh;
        // Exactly two per hit: start installs the hit point reader after its first frame, so
        // refreshes made while loading are not sampled.
        ASSERT_EQ(seen.size(), 4u);
        // At level 31 the four values are 100, 89.9, 89.9 and 79.8.
        EXPECT_FLOAT_EQ(seen[0], 100.0f);
        EXPECT_FLOAT_EQ(seen[1], between);
        EXPECT_FLOAT_EQ(seen[2], between);
        EXPECT_FLOAT_EQ(seen[3], c.after);
    }
}

TEST(FirstPersonPlayer, ReportsTheScopeEveryFrameExceptInTheTutorial) {
    struct Case {
        const char* scene;
        bool aim;
        int shows, hides;
    };
    // One report is due per frame, so ten frames give ten calls of one kind and none of the other;
    // the tutorial gives neither.
    const Case cases[] = {{"Game", true, 10, 0}, {"Game", false, 0, 10}, {"Tutorial", true, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.aim ? " aiming" : ""));
        PlayerScene scene;
        Prefs::setInt(keys::weaponUnlockedKey(7), 1);
        Prefs::setInt(keys::selectedWeaponIndex, 7);
        scene.start({}, c.scene);
        scene.run(SwitchTime);
        // Dropping the calls made during loading and the weapon switch leaves only the ten frames
        // below to be counted.
        scene.hooks.calls.clear();
        scene.player->input.aim = c.aim;
        scene.frames(10);
        EXPECT_EQ(scene.hooks.count("ShowScope"), c.shows);
        EXPECT_EQ(scene.hooks.count("HideScope"), c.hides);
    }
}

TEST(FadeOverlay, FadeOutRevivesThePlayerAtTheStartThenClears) {
    PlayerScene scene;
    scene.start();
    FirstPersonPlayer& player = *scene.player;
    const glm::vec3 start{4.0f, 0.9f, -6.0f};
    // Set away from where the player stands after loading, so a revival that moved nobody would
    // fail the distance check.
    player.movement->startingPosition = start;
    // More than the full 100 hit points, so one hit is enough.
    player.ApplyDamage(150.0f);
    ASSERT_TRUE(player.dead());
    EXPECT_FALSE(player.look->enabled()) << "a downed player no longer looks about";
    scene.run(1.0);
    EXPECT_FALSE(player.rotationFrozen);

    const Color black{0.0f, 0.0f, 0.0f, 1.0f};
    player.fade->Fade(black, 1.5f, FadeOverlay::Mode::FadeOut);
    ASSERT_TRUE(player.fadeOverlayObject->activeInScene());
    Image* overlay = player.fadeOverlayObject->get<Image>();
    // 45 frames are 0.75 s, half of the 1.5 s fade, hence an alpha of 0.5.
    scene.frames(45);
    EXPECT_NEAR(overlay->color.a, 0.5f, 0.001f);
    scene.frames(44);
    EXPECT_TRUE(player.dead()) << "nothing is restored before the screen is black";

    scene.frames(1);  // 1.5 s at 60 frames a second: black on the 90th frame, not the 91st
    EXPECT_FLOAT_EQ(overlay->color.a, 1.0f);
    EXPECT_FLOAT_EQ(player.hitPoints, 100.0f);
    EXPECT_FLOAT_EQ(scene.hooks.hitPointsAtRefresh.back(), 100.0f) << "the HUD shows it at once";
    EXPECT_TRUE(player.look->enabled());
    EXPECT_TRUE(player.rotationFrozen);
    EXPECT_NEAR(glm::distance(player.position(), start), 0.0f, 0.05f);
    EXPECT_EQ(scene.hooks.count("ReviveFinished"), 0);

    // The restored player stays behind the black overlay for this hold; only after it does the
    // overlay go inactive and the mission hear of the revival, once.
    scene.run(FadeOverlay::ReviveHold);
    EXPECT_FALSE(player.fadeOverlayObject->activeInScene());
    EXPECT_EQ(scene.hooks.count("ReviveFinished"), 1);
}

}  // namespace
}  // namespace mg::test
