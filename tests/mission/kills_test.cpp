#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/enemies/enemy_hit_zone.hpp"
#include "gameplay/enemies/hud_marker.hpp"
#include "mission/game_manager.hpp"
#include "mission_run.hpp"
#include "platform/ui/text.hpp"

namespace mg {

namespace {

long playsOf(const NullAudioBackend& audio, const std::string& clip) {
    return std::count_if(audio.plays().begin(), audio.plays().end(),
                         [&](const NullAudioBackend::Play& p) { return p.clip == clip; });
}

}  // namespace

// Each death counts once on the HUD; the closing music starts on every kill that leaves two
// enemies or fewer; the last kill completes the mission.
TEST(MissionKills, CountToVictory) {
    MissionRun run;
    run.store.setInt("currentLevel", 7);
    run.startGame();
    GameManager& game = run.game();
    auto enemies = run.engine.findAll<EnemyHealth>();
    ASSERT_EQ(enemies.size(), 5u);
    struct Step {
        const char* hud;
        long closingMusic;
        bool completed;
    };
    const Step steps[] = {
        {"1/5", 0, false}, {"2/5", 0, false}, {"3/5", 0, false},
        {"4/5", 1, false}, {"5/5", 2, true},
    };
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        SCOPED_TRACE(i);
        enemies[i]->Die();
        enemies[i]->Die();
        EXPECT_EQ(game.remainingEnemyText->text, steps[i].hud);
        EXPECT_EQ(playsOf(run.audio, "music_mission_closing"), steps[i].closingMusic);
        EXPECT_EQ(game.isLevelCompleted, steps[i].completed);
    }
    EXPECT_EQ(game.enemyKilled, 5);
}

// A bullet in the head counts a head shot and shows the banner; one in the body only takes
// the banner down; a blast reports nothing.
TEST(MissionKills, HeadShotsAndTheBanner) {
    MissionRun run;
    run.store.setInt("currentLevel", 7);
    run.startGame();
    GameManager& game = run.game();
    auto& head = *run.find("levels[6]/Squad1/Soldier1/Head").get<EnemyHitZone>();
    auto& body = *run.find("levels[6]/Squad1/Soldier2/Body").get<EnemyHitZone>();
    const SceneObject& banner = *game.animatedHeadShotText;

    head.ApplyDamage(10.0f);
    EXPECT_EQ(game.headShot, 1);
    EXPECT_TRUE(banner.activeInScene());
    EXPECT_TRUE(run.audio.played("headshot"));
    body.ApplyDamage(10.0f);
    EXPECT_EQ(game.headShot, 1);
    EXPECT_FALSE(banner.activeInScene());
    head.ApplyDamage(10.0f, glm::vec3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(game.headShot, 1);
    EXPECT_FALSE(banner.activeInScene());
}

// One panel at a time; the markers of the enemies go off and on together.
TEST(MissionKills, PanelsAndMarkers) {
    MissionRun run;
    run.store.setInt("currentLevel", 12);
    run.startGame();
    GameManager& game = run.game();
    SceneObject* panels[] = {
        game.fpsUICanvasPanel,   game.settingPanel,       game.levelPausePanel, game.levelFailPanel,
        game.levelCompleteLabel, game.levelCompletePanel, game.levelUpPanel,    game.rateUsPanel,
        game.rewardPanel,        game.loadingPanel};
    for (SceneObject* shown : panels) {
        SCOPED_TRACE(shown->name);
        game.ShowPanel(shown);
        for (const SceneObject* panel : panels) EXPECT_EQ(panel->activeSelf(), panel == shown);
    }

    game.DisableHudIcons();
    ASSERT_EQ(game.hudIcons.size(), 7u);
    for (const HudMarker* marker : run.engine.findAll<HudMarker>()) EXPECT_FALSE(marker->enabled());
    game.EnableHudIcons();
    for (const HudMarker* marker : run.engine.findAll<HudMarker>()) EXPECT_TRUE(marker->enabled());
}

}  // namespace mg
