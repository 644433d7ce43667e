#include <gtest/gtest.h>

#include <string>

#include "gameplay/player/first_person_player.hpp"
#include "mission/game_manager.hpp"
#include "mission_run.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace mg {

// With auto-shoot on, the assault weapons fire by themselves and the fire buttons give way;
// the sniper rifles keep them. With it off both buttons show whatever the weapon.
TEST(MissionHud, FireButtonsFollowAutoShootAndWeapon) {
    struct Case {
        int autoShoot, weapon;
        bool shown;
    };
    const Case cases[] = {{1, 3, false}, {1, 7, true}, {1, 0, false}, {0, 3, true}, {0, 7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.autoShoot) + " " + std::to_string(c.weapon));
        MissionRun run;
        SaveState record;
        record.autoShoot = c.autoShoot;
        run.storeRecord(record);
        run.selectWeapon(c.weapon);
        run.startGame();
        const GameManager& game = run.game();
        EXPECT_EQ(game.autoShoot->isOn(), c.autoShoot == 1);
        EXPECT_EQ(game.leftFireButton->activeInScene(), c.shown);
        EXPECT_EQ(game.rightFireButton->activeInScene(), c.shown);
    }
}

// Health shows truncated toward zero, unclamped, and the bar fills by hit points / 100;
// the gadget counts and the kills come from where they are kept.
TEST(MissionHud, RedrawsHealthCountsAndKills) {
    struct Case {
        float hitPoints;
        const char* shown;
        float bar;
    };
    const Case cases[] = {
        {80.6f, "80%", 0.806f}, {100.0f, "100%", 1.0f}, {0.4f, "0%", 0.004f},
        {-5.5f, "-5%", 0.0f},   {73.0f, "73%", 0.73f},
    };
    MissionRun run;
    run.store.setInt("currentLevel", 3);
    run.store.setInt("Grenade", 4);
    run.store.setInt("Injection", 2);
    run.startGame();
    GameManager& game = run.game();
    EXPECT_EQ(game.remainingEnemyText->text, "0/6");
    EXPECT_EQ(game.remainingGrenadeText->text, "4");
    EXPECT_EQ(game.remainingMedicKitText->text, "2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        game.fpsPlayer->hitPoints = c.hitPoints;
        game.UpdateText();
        EXPECT_EQ(game.playerHealthText->text, c.shown);
        EXPECT_NEAR(game.playerHealthFillImage->fillAmount(), c.bar, 1e-6f);
    }
}

// An injection gives 25 hit points up to full health and is used only when it helps; with
// none left the button says so and nothing changes.
TEST(MissionHud, AdrenalineButton) {
    struct Case {
        float hitPoints;
        int injections;
        float healed;
        int left;
        bool alert;
    };
    const Case cases[] = {
        {90.0f, 2, 100.0f, 1, false},
        {100.0f, 2, 100.0f, 2, false},
        {60.0f, 1, 85.0f, 0, false},
        {50.0f, 0, 50.0f, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hitPoints);
        MissionRun run;
        run.store.setInt("Injection", c.injections);
        run.startGame();
        GameManager& game = run.game();
        game.fpsPlayer->hitPoints = c.hitPoints;
        run.audio.clearPlays();
        run.press("MedicKitButton");
        EXPECT_TRUE(run.audio.played("button_click"));
        EXPECT_FLOAT_EQ(game.fpsPlayer->hitPoints, c.healed);
        EXPECT_EQ(run.store.getInt("Injection"), c.left);
        EXPECT_EQ(game.alertText->object().activeInScene(), c.alert);
        if (c.alert) {
            EXPECT_EQ(game.alertText->text, "你没有足够的肾上腺素");
        }
        if (c.healed != c.hitPoints) {
            EXPECT_EQ(game.remainingMedicKitText->text, std::to_string(c.left));
        }
    }
}

// A grenade press with none stored shows the grenade alert.
TEST(MissionHud, GrenadeAlert) {
    MissionRun run;
    run.startGame();
    run.press("ThrowGrenadeButton");
    const GameManager& game = run.game();
    EXPECT_TRUE(game.alertText->object().activeInScene());
    EXPECT_EQ(game.alertText->text, "你没有足够的手雷");
}

}  // namespace mg
