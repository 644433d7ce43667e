#include <gtest/gtest.h>

#include <string>

#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "mission/game_manager.hpp"
#include "mission_run.hpp"

namespace mg {

// Aiming a scoped rifle puts up its own overlay and puts its models aside; letting go takes
// the overlays down and brings the models back. An assault rifle has no overlay.
TEST(MissionScope, OverlayOfTheRifleInHand) {
    struct Case {
        int weapon;
        const char* model;  // the first-person model in hand
        const char* overlay;
    };
    const Case cases[] = {
        {6, "sniper_1", "scopeImage_1"},
        {7, "sniper_2", "scopeImage_2"},
        {8, "sniper_1_Updated", "scopeImage_1"},
        {9, "sniper_2_Updated", "scopeImage_2"},
        {3, "assault_4", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weapon);
        MissionRun run;
        run.selectWeapon(c.weapon);
        run.startGame();
        run.runFor(1.0);  // the start draws the selected weapon
        FirstPersonPlayer& player = run.player();
        ASSERT_TRUE(run.activeInScene(c.model));

        player.input.aim = true;
        run.runFor(0.1);
        for (const char* overlay : {"scopeImage_1", "scopeImage_2"})
            EXPECT_EQ(run.activeInScene(overlay), c.overlay && std::string(overlay) == c.overlay)
                << overlay;
        EXPECT_EQ(run.find(c.model).activeSelf(), c.overlay == nullptr);
        const std::string hud = "fpsUICanvasPanel/";
        if (c.overlay) {
            // Its own reticle: the plain rifle's or its upgrade's.
            const bool upgraded = std::string(c.model).ends_with("_Updated");
            const std::string scope = std::string(c.overlay) + "/";
            EXPECT_EQ(run.activeInScene(scope + "Reticle"), !upgraded);
            EXPECT_EQ(run.activeInScene(scope + "ReticleUpgraded"), upgraded);
            // Through the scope only health, the rounds, the kill count and the fire and aim
            // buttons stay on the HUD; at the hip everything is there.
            for (const char* kept :
                 {"HealthBar", "playerHealthText", "remainingEnemyText", "rightFireButton",
                  "leftFireButton", "AimButton", "CombatFeedback"})
                EXPECT_TRUE(run.activeInScene(hud + kept)) << kept;
        }
        for (const char* gone : {"crossHair", "PauseButton", "NextWeaponButton", "ReloadButton",
                                 "JumpButton", "ThrowGrenadeButton", "remainingTimeText"})
            EXPECT_EQ(run.activeInScene(hud + gone), c.overlay == nullptr) << gone;

        player.input.aim = false;
        run.runFor(0.1);
        EXPECT_FALSE(run.activeInScene("scopeImage_1"));
        EXPECT_FALSE(run.activeInScene("scopeImage_2"));
        EXPECT_TRUE(run.activeInScene(c.model));
        for (const char* model : {"sniper_1", "sniper_1_Updated", "sniper_2", "sniper_2_Updated"})
            EXPECT_TRUE(run.find(model).activeSelf()) << model;
        for (const char* back : {"crossHair", "PauseButton", "ReloadButton", "JumpButton"})
            EXPECT_TRUE(run.activeInScene(hud + back)) << back;
    }
}

}  // namespace mg

namespace mg {

// A weapon switched while scoped (by the key, the scope's HUD having no switch button) takes
// the scope down, and the HUD comes back whole.
TEST(MissionScope, SwitchingWhileScopedBringsTheHudBack) {
    MissionRun run;
    run.selectWeapon(0);
    run.selectWeapon(7);
    run.startGame();
    run.runFor(1.0);
    FirstPersonPlayer& player = run.player();
    player.input.aim = true;
    run.runFor(0.1);
    ASSERT_TRUE(run.activeInScene("scopeImage_2"));
    ASSERT_FALSE(run.activeInScene("fpsUICanvasPanel/PauseButton"));
    player.inventory->_NextWeaponButton();
    run.runFor(1.0);
    ASSERT_TRUE(run.activeInScene("assault_1")) << "the next weapon is in hand";
    EXPECT_FALSE(run.activeInScene("scopeImage_2"));
    for (const char* back : {"crossHair", "PauseButton", "ReloadButton", "NextWeaponButton"})
        EXPECT_TRUE(run.activeInScene("fpsUICanvasPanel/" + std::string(back))) << back;
}

}  // namespace mg
