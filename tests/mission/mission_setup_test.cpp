#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/look_control.hpp"
#include "gameplay/player/movement_control.hpp"
#include "mission/game_manager.hpp"
#include "mission_run.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

namespace {

int activeLayouts(const GameManager& game) {
    int active = 0;
    for (const SceneObject* level : game.levels) active += level->activeSelf() ? 1 : 0;
    return active;
}

}  // namespace

// The stored level picks the layout (above 30, the drawn "LevelIndex"); a level or layout
// with no layout of its own plays layout 1. The start event carries the level number.
TEST(MissionSetup, ChoosesTheLayout) {
    struct Case {
        int currentLevel;  // 0: absent
        int storedLayout;  // "LevelIndex", 0: absent
        int layout, enemies;
    };
    const Case cases[] = {
        {7, 0, 7, 5}, {35, 12, 12, 7}, {30, 4, 30, 20}, {0, 0, 1, 2}, {31, 0, 1, 2}, {40, 31, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.currentLevel) + "/" + std::to_string(c.storedLayout));
        MissionRun run;
        if (c.currentLevel) run.store.setInt("currentLevel", c.currentLevel);
        if (c.storedLayout) run.store.setInt("LevelIndex", c.storedLayout);
        run.startGame();
        const GameManager& game = run.game();
        EXPECT_EQ(game.levelIndex, c.layout);
        EXPECT_TRUE(game.levels[static_cast<std::size_t>(c.layout - 1)]->activeSelf());
        EXPECT_EQ(activeLayouts(game), 1);
        EXPECT_EQ(game.totalEnemies, c.enemies);
        EXPECT_EQ(game.remainingEnemyText->text, "0/" + std::to_string(c.enemies));
        EXPECT_TRUE(
            run.analytics.hasEvent("LevelStart", {{"V119", std::to_string(c.currentLevel)}}));
        EXPECT_TRUE(run.audio.played("get_ready"));
    }
}

// The player stands on the layout's start and looks the way its spawn point faces: on
// layout 11 it starts in a corner of the rail yard, turned toward the middle.
TEST(MissionSetup, PlacesThePlayer) {
    MissionRun run;
    run.store.setInt("currentLevel", 11);
    run.startGame();
    run.runFor(0.1);
    FirstPersonPlayer& player = run.player();
    const glm::vec3 start = run.find("levels[10]/PlayerPosition").worldPosition();
    EXPECT_EQ(player.movement->startingPosition, start);
    EXPECT_NEAR(player.position().x, start.x, 0.05f);
    EXPECT_NEAR(player.position().z, start.z, 0.05f);
    const glm::vec3 toMiddle = glm::normalize(glm::vec3(-start.x, 0.0f, -start.z));
    const glm::vec3 ahead = player.forward();
    EXPECT_GT(glm::dot(glm::normalize(glm::vec3(ahead.x, 0.0f, ahead.z)), toMiddle), 0.999f);
    EXPECT_NEAR(player.look->verticalAngle, 0.0f, 1e-4f);
}

// The save record's settings reach the sliders, the look, the sprint and the two volumes.
TEST(MissionSetup, AppliesTheSavedSettings) {
    MissionRun run;
    SaveState record;
    record.soundFxVolume = 0.3f;
    record.backgroundVolume = 0.8f;
    record.controlSensitivity = 3.5f;
    record.sprintSpeed = 9.0f;
    run.storeRecord(record);
    run.startGame();
    const GameManager& game = run.game();
    EXPECT_FLOAT_EQ(game.soundFxSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(game.backgroundMusicSlider->value(), 0.8f);
    EXPECT_FLOAT_EQ(game.controlSenstivitySlider->value(), 3.5f);
    EXPECT_FLOAT_EQ(game.sprintSpeedSlider->value(), 9.0f);
    EXPECT_FLOAT_EQ(game.fpsCamera->sensitivity, 3.5f);
    EXPECT_FLOAT_EQ(game.fpsPlayer->movement->sprintSpeed, 9.0f);
    const AudioManager* audio = AudioManager::find(run.engine);
    ASSERT_NE(audio, nullptr);
    EXPECT_FLOAT_EQ(audio->otherAudioSource->volume(), 0.3f);
    EXPECT_FLOAT_EQ(audio->backgroundMusicSouce->volume(), 0.8f);
}

// A stored sprint speed no slider gives (it froze the game at 1e8) plays as the default:
// the slider and the movement take 7.5, a second's sprint covers 7.5 m, and the mission
// goes on frame after frame.
TEST(MissionSetup, AStoredSprintSpeedOutsideItsSliderPlaysAsTheDefault) {
    for (const float broken : {1.0e8f, std::nanf(""), INFINITY, 0.1f}) {
        SCOPED_TRACE(broken);
        MissionRun run;
        SaveState record;
        record.sprintSpeed = broken;
        run.storeRecord(record);
        run.store.setInt("currentLevel", 1);
        run.startGame();
        EnemyAi::setGlobalEnabled(false);
        const GameManager& game = run.game();
        EXPECT_FLOAT_EQ(game.sprintSpeedSlider->value(), 7.5f);
        FirstPersonPlayer& player = run.player();
        EXPECT_FLOAT_EQ(player.movement->sprintSpeed, 7.5f);

        run.runFor(0.5);
        const glm::vec3 from = player.position();
        const double started = run.engine.clock().gameTime();
        for (int frame = 0; frame < 300; ++frame) {
            player.input.move = frame < 60 ? glm::vec2(0.0f, 1.0f) : glm::vec2(0.0f);
            player.input.sprint = true;
            run.engine.frame(MissionRun::Frame);
        }
        EXPECT_NEAR(glm::distance(player.position(), from), 7.5f, 0.3f);
        EXPECT_NEAR(run.engine.clock().gameTime() - started, 5.0, 1e-6);
    }
}

// The first controller stays the live one; a second one removes itself without starting a
// mission of its own. The next mission scene brings a new live controller.
TEST(MissionSetup, OneLiveController) {
    MissionRun run;
    run.startGame();
    GameManager* first = GameManager::Instance;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MissionHooks::live(), first);
    SceneObject& extra = run.engine.createObject("SecondGameManager");
    extra.add<GameManager>();
    run.runFor(0.1);
    EXPECT_EQ(GameManager::Instance, first);
    EXPECT_EQ(run.engine.find("SecondGameManager"), nullptr);
    EXPECT_EQ(run.analytics.events().size(), 1u);

    run.engine.reloadActiveScene();
    run.runFor(0.1);
    ASSERT_NE(GameManager::Instance, nullptr);
    EXPECT_EQ(MissionHooks::live(), GameManager::Instance);
    EXPECT_EQ(GameManager::Instance->levels.size(), 30u);
    EXPECT_EQ(run.analytics.events().size(), 2u);
}

}  // namespace mg
