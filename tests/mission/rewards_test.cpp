#include <gtest/gtest.h>

#include <string>

#include "gameplay/enemies/enemy_ai.hpp"
#include "mission/game_manager.hpp"
#include "mission_run.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace mg {

namespace {

// A mission of the level with the enemies standing still and kills reported by hand.
GameManager& startMission(MissionRun& run, int level) {
    run.store.setInt("currentLevel", level);
    run.startGame();
    EnemyAi::setGlobalEnabled(false);
    return run.game();
}

// Makes the game time since set-up exactly seconds.
void playedFor(MissionRun& run, float seconds) {
    run.game().startPlayTime = static_cast<float>(run.engine.clock().gameTime()) - seconds;
}

void killAll(GameManager& game) {
    while (game.enemyKilled < game.totalEnemies) game.OnEnemyKilled();
}

}  // namespace

// Kills, head shots and minutes make the points; gold and SP are their shares; all three
// are credited at the winning kill.
TEST(MissionRewards, PointsGoldAndSp) {
    struct Case {
        int level, heads;
        float seconds;
        int points, sp, gold;
    };
    const Case cases[] = {{4, 2, 150.0f, 457, 11, 38}, {1, 0, 30.0f, 201, 5, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        MissionRun run;
        run.store.setInt("gold", 100);
        GameManager& game = startMission(run, c.level);
        game.headShot = c.heads;
        playedFor(run, c.seconds);
        killAll(game);
        EXPECT_TRUE(game.isLevelCompleted);
        EXPECT_EQ(game.totalReward, c.points);
        EXPECT_EQ(game.sp, c.sp);
        EXPECT_EQ(game.gold, c.gold);
        EXPECT_EQ(game.totalRewardText->text, std::to_string(c.points));
        EXPECT_EQ(game.levelBonusAmountText->text, "100");
        EXPECT_EQ(run.store.getInt("Experience"), c.points);
        EXPECT_EQ(run.store.getInt("gold"), 100 + c.gold);
        EXPECT_EQ(run.store.getInt("secretPoints"), c.sp);
        EXPECT_EQ(run.playsOf("music_victory"), 1);
    }
}

// The first win of a level unlocks the next; replaying an older one writes nothing.
TEST(MissionRewards, UnlockingAndReplaying) {
    MissionRun run;
    for (int i = 0; i < 4; ++i) run.store.setInt("levelUnlocked-" + std::to_string(i), 1);
    {
        GameManager& game = startMission(run, 4);
        killAll(game);
        EXPECT_EQ(run.store.getInt("levelUnlocked-4"), 1);
        EXPECT_EQ(run.store.getInt("nextLevel"), 5);
    }
    GameManager& replay = startMission(run, 2);
    killAll(replay);
    EXPECT_EQ(run.store.getInt("nextLevel"), 5);
}

// Four seconds after the last kill a special level shows its prize and grants it; level 8
// gives the first sniper rifle and selects it, without touching the equipped weapon's name.
TEST(MissionRewards, SpecialLevelPrizes) {
    struct Case {
        int level, display, grenades, injections;
    };
    const Case cases[] = {{1, 0, 2, 0}, {3, 2, 1, 1}, {8, 3, 0, 0}, {25, 7, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MissionRun run;
        run.store.setText("WeaponName", "枪1");
        GameManager& game = startMission(run, c.level);
        killAll(game);
        run.runFor(2.1);
        EXPECT_TRUE(game.levelCompleteLabel->activeInScene());
        EXPECT_FALSE(game.fpsUICanvasPanel->activeInScene());
        run.runFor(2.0);
        EXPECT_FALSE(game.levelCompleteLabel->activeInScene());
        EXPECT_TRUE(game.rewardPanel->activeInScene());
        EXPECT_TRUE(game.rewards[static_cast<std::size_t>(c.display)]->activeSelf());
        EXPECT_EQ(run.store.getInt("Grenade"), c.grenades);
        EXPECT_EQ(run.store.getInt("Injection"), c.injections);
        EXPECT_EQ(run.store.getInt("weaponUnlocked-6"), c.level == 8 ? 1 : 0);
        EXPECT_EQ(run.store.getInt("selectedWeaponIndex"), c.level == 8 ? 6 : 0);
        EXPECT_EQ(run.store.getText("WeaponName"), "枪1");
        EXPECT_FALSE(run.analytics.hasEvent("LevelComplete", {}));

        game._CollectButton();
        EXPECT_FALSE(game.rewardPanel->activeInScene());
        EXPECT_TRUE(run.analytics.hasEvent("LevelComplete", {{"V119", std::to_string(c.level)}}));
    }
}

// An ordinary level goes straight to the results: the event carries the failures since the
// last win and resets them, the buttons wait for the bank, the screen shows half a second on.
TEST(MissionRewards, ResultsSequence) {
    MissionRun run;
    run.store.setInt("Death", 3);
    GameManager& game = startMission(run, 35);
    killAll(game);
    run.runFor(4.05);
    EXPECT_TRUE(run.analytics.hasEvent("LevelComplete", {{"V119", "35"}, {"Death", "3"}}));
    EXPECT_EQ(run.store.getInt("Death"), 0);
    EXPECT_FALSE(game.nextButton->activeSelf());
    EXPECT_FALSE(game.freeSecretVideoButton->interactable);  // no video ready
    EXPECT_FALSE(game.levelCompletePanel->activeInScene());
    run.runFor(0.5);
    EXPECT_TRUE(game.levelCompletePanel->activeInScene());
}

// Deaths past the total count on and restart the closing music but win nothing twice.
TEST(MissionRewards, KillPastTheTotal) {
    MissionRun run;
    GameManager& game = startMission(run, 1);
    killAll(game);
    const int experience = run.store.getInt("Experience");
    game.OnEnemyKilled();
    EXPECT_EQ(game.remainingEnemyText->text, "3/2");
    EXPECT_EQ(run.playsOf("music_mission_closing"), 3);
    EXPECT_EQ(run.store.getInt("Experience"), experience);
}

// The free bonus: each of the four draws credits its prize and says so; doubling credits
// the mission's gold or SP once more and shows the doubled amount.
TEST(MissionRewards, FreeBonusDraws) {
    struct Case {
        int draw;
        const char* message;
        int gold, sp, injections, grenades;
        const char* goldShown;
    };
    const Case cases[] = {
        {0, "您已获得<size=70><color=orange>双倍硬币!</color></size>", 38, 22, 0, 0, "38"},
        {1, "您已获得<size=70><color=orange>双倍金币!</color></size>", 76, 11, 0, 0, "76"},
        {2, "您已获得<size=70><color=orange>2 肾上腺素</color></size>", 38, 11, 2, 0, "38"},
        {3, "您已获得<size=70><color=orange>2 手雷</color></size>", 38, 11, 0, 2, "38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        MissionRun run;
        GameManager& game = startMission(run, 4);
        game.headShot = 2;
        playedFor(run, 150.0f);
        killAll(game);
        run.engine.random().queueNext(c.draw);
        game.SecretReward();
        EXPECT_EQ(game.rewardText->text, c.message);
        EXPECT_TRUE(game.videoRewardPanel->activeSelf());
        EXPECT_EQ(run.store.getInt("gold"), c.gold);
        EXPECT_EQ(run.store.getInt("secretPoints"), c.sp);
        EXPECT_EQ(run.store.getInt("Injection"), c.injections);
        EXPECT_EQ(run.store.getInt("Grenade"), c.grenades);
        EXPECT_EQ(game.goldText->text, c.goldShown);
        game._CloseVideoRewardPanel();
        EXPECT_FALSE(game.videoRewardPanel->activeSelf());
    }
}

}  // namespace mg
