#include <gtest/gtest.h>

#include <string>

#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "mission/game_manager.hpp"
#include "mission_run.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace mg {

namespace {

const std::string Reason70 = "你的健康低于70%\n以70%的生命杀死所有敌人";
const std::string Reason10 = "你的健康低于10%\n以10%的生命杀死所有敌人";
const std::string Reason40 = "你的健康低于40%\n以40%生命值杀死所有敌人。";
const std::string Reason25 = "你的健康低于25%\n以25%的生命值杀死所有敌人。";
const std::string Reason15 = "你的健康低于15%\n以15%的生命杀死所有敌人。";
const std::string Reason20 = "你的健康低于20%\n以20%的生命值杀死所有敌人。";
const std::string TimeReason = "时间已经结束了。\n及时杀死所有敌人。";
const std::string DeathReason = "你已阵亡。\n在生命耗尽前杀死所有敌人。";

// A mission of the level with the enemies standing still.
void startQuietMission(MissionRun& run, int level) {
    run.store.setInt("currentLevel", level);
    run.startGame();
    EnemyAi::setGlobalEnabled(false);
}

}  // namespace

// Each layout fails at or below its own health floor, with its own reason (the death's on
// layouts without a floor above the last hit point), and not a hair above it.
TEST(MissionFailure, HealthFloorsAndTheirReasons) {
    struct Case {
        int layout;
        float health;
        bool fails;
        const std::string* reason;  // nullptr: none
    };
    const Case cases[] = {
        {17, 70.0f, true, &Reason70},   {17, 70.1f, false, nullptr},
        {20, 40.0f, true, &Reason40},   {23, 25.0f, true, &Reason25},
        {26, 10.0f, true, &Reason10},   {26, 10.5f, false, nullptr},
        {28, 15.0f, true, &Reason15},   {29, 20.0f, true, &Reason20},
        {5, 1.0f, true, &DeathReason},  {5, 1.5f, false, nullptr},
        {18, 1.0f, true, &DeathReason}, {1, -20.0f, true, &DeathReason},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.layout) + " at " + std::to_string(c.health));
        MissionRun run;
        startQuietMission(run, c.layout);
        run.player().hitPoints = c.health;
        run.physicsSteps(1);
        GameManager& game = run.game();
        EXPECT_EQ(game.isLevelFailed, c.fails);
        EXPECT_EQ(game.levelFailReason, c.reason ? *c.reason : "");
        if (!c.fails) continue;
        run.runFor(1.0);
        EXPECT_TRUE(game.levelFailPanel->activeInScene());
        EXPECT_EQ(game.levelFailReasonText->text, game.levelFailReason);
        EXPECT_EQ(run.engine.clock().timeScale(), 0.0);
        EXPECT_EQ(run.store.getInt("Death"), 1);
        EXPECT_EQ(run.playsOf("game_over"), 1);
    }
}

// The countdown of a timed layout shows the seconds before each tick; when it runs out the
// mission fails with the time reason, even at full health; untimed layouts keep no time.
TEST(MissionFailure, CountdownRunsOut) {
    {
        MissionRun untimed;
        startQuietMission(untimed, 7);
        untimed.runFor(3.0);
        EXPECT_EQ(untimed.game().totalTime, 0);
        EXPECT_FALSE(untimed.game().isLevelFailed);
    }
    MissionRun run;
    startQuietMission(run, 26);
    GameManager& game = run.game();
    EXPECT_EQ(game.totalTime, 600);
    run.runFor(1.01);
    EXPECT_EQ(game.remainingTimeText->text, "TIME LEFT: 600");
    EXPECT_EQ(game.totalTime, 599);
    game.totalTime = 0;
    run.physicsSteps(1);
    EXPECT_TRUE(game.isLevelFailed);
    EXPECT_EQ(game.levelFailReason, TimeReason);
}

// The adrenaline reminder plays once a mission, and only while an injection is at hand.
TEST(MissionFailure, AdrenalineReminderOnce) {
    MissionRun run;
    startQuietMission(run, 7);
    run.player().hitPoints = 15.0f;
    run.physicsSteps(3);
    EXPECT_EQ(run.playsOf("adrenaline_reminder"), 0);
    run.store.setInt("Injection", 2);
    run.physicsSteps(3);
    run.player().hitPoints = 12.0f;
    run.physicsSteps(3);
    EXPECT_EQ(run.playsOf("adrenaline_reminder"), 1);
    EXPECT_TRUE(run.game().isMedicKitSoundPlayed);
}

// The failure screen offers a weapon the player lacks: none when every weapon is owned,
// the only one missing when one is, and one of the missing ones drawn at random otherwise.
TEST(MissionFailure, WeaponOfferOnTheFailureScreen) {
    struct Case {
        int ownedBelow;  // weapons 0 .. ownedBelow-1 owned
        int draw;        // forced random draw: an index into the missing ones
        bool shown;
        int offered;
    };
    const Case cases[] = {{10, 0, false, 0}, {9, 0, true, 9}, {1, 2, true, 3}, {7, 0, true, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownedBelow);
        MissionRun run;
        for (int i = 0; i < c.ownedBelow; ++i)
            run.store.setInt("weaponUnlocked-" + std::to_string(i), 1);
        startQuietMission(run, 3);
        run.engine.random().queueNext(c.draw);
        run.player().hitPoints = 0.0f;
        run.runFor(1.0);
        GameManager& game = run.game();
        EXPECT_EQ(game.popup->activeInScene(), c.shown);
        EXPECT_EQ(game.lockedWeaponIndexes.size(), static_cast<std::size_t>(10 - c.ownedBelow));
        if (!c.shown) continue;
        EXPECT_EQ(GameManager::currentPopupIndex, c.offered);
        EXPECT_EQ(game.popupImage->picture, game.popupSprites[static_cast<std::size_t>(c.offered)]);
    }
}

// A revive restores the player where the mission started it and play resumes a second
// after the screen is black; on a layout whose time is out the next check fails again.
TEST(MissionFailure, ReviveAfterTimeOutFailsAgain) {
    MissionRun run;
    startQuietMission(run, 18);
    GameManager& game = run.game();
    game.totalTime = 0;
    run.physicsSteps(1);
    run.runFor(1.0);
    ASSERT_EQ(run.engine.clock().timeScale(), 0.0);
    run.player().hitPoints = 30.0f;

    game.RevivePlayer();
    EXPECT_EQ(run.engine.clock().timeScale(), 1.0);
    EXPECT_TRUE(game.fpsUICanvasPanel->activeInScene());
    EXPECT_FALSE(game.levelFailPanel->activeInScene());
    run.runFor(1.6);
    EXPECT_EQ(run.player().hitPoints, 100.0f);
    EXPECT_TRUE(game.isLevelFailed);  // still black
    run.runFor(1.0);
    EXPECT_TRUE(game.isLevelFailed);  // failed again at the first check after the revive
    EXPECT_EQ(run.store.getInt("Death"), 2);
    EXPECT_EQ(game.levelFailReason, TimeReason);
}

// The last enemy falling while the failure sequence runs does not win: the failure stands
// and nothing is credited; the revive's end, with every enemy down, wins the mission.
TEST(MissionFailure, LastKillDuringTheFailureWinsOnlyAfterARevive) {
    MissionRun run;
    startQuietMission(run, 1);
    run.player().hitPoints = 0.0f;
    run.physicsSteps(1);
    GameManager& game = run.game();
    ASSERT_TRUE(game.isLevelFailed);
    game.OnEnemyKilled();
    game.OnEnemyKilled();
    run.runFor(1.0);
    EXPECT_FALSE(game.isLevelCompleted);
    EXPECT_TRUE(game.levelFailPanel->activeInScene());
    EXPECT_FALSE(run.store.hasKey("levelUnlocked-1"));
    EXPECT_FALSE(run.store.hasKey("Experience"));

    game.RevivePlayer();
    run.runFor(2.4);
    EXPECT_FALSE(game.isLevelCompleted) << "not while the screen is still black";
    run.runFor(0.2);
    EXPECT_FALSE(game.isLevelFailed);
    EXPECT_TRUE(game.isLevelCompleted);
    EXPECT_EQ(run.store.getInt("levelUnlocked-1"), 1);
    EXPECT_FALSE(game.pauseButton->interactable);
}

}  // namespace mg
