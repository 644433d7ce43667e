#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "gameplay/enemies/hud_marker.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/look_control.hpp"
#include "gameplay/player/movement_control.hpp"
#include "mission/game_manager.hpp"
#include "mission_run.hpp"
#include "platform/engine/camera.hpp"
#include "platform/input/input.hpp"
#include "player_data/save_manager.hpp"

namespace mg {

namespace {

bool markersEnabled(const MissionRun& run) {
    for (const HudMarker* marker : run.engine.findAll<HudMarker>())
        if (!marker->enabled()) return false;
    return true;
}

// Time stands still behind a menu with nothing drawn behind it, and runs in play.
void expectFrozen(const MissionRun& run, bool frozen) {
    EXPECT_EQ(run.engine.clock().timeScale(), frozen ? 0.0 : 1.0);
    EXPECT_EQ(run.game().mainCamera->farClip, frozen ? 1.0f : 120.0f);
    EXPECT_EQ(markersEnabled(run), !frozen);
    EXPECT_EQ(run.game().fpsUICanvasPanel->activeSelf(), !frozen);
}

}  // namespace

// Pause, settings from the pause menu, and closing the settings goes straight to play.
TEST(MissionMenus, PauseSettingsAndBack) {
    MissionRun run;
    run.store.setInt("currentLevel", 7);
    run.startGame();
    GameManager& game = run.game();
    game._PauseButton();
    expectFrozen(run, true);
    EXPECT_TRUE(game.levelPausePanel->activeSelf());
    game._ResumeButton();
    expectFrozen(run, false);
    EXPECT_FALSE(game.levelPausePanel->activeSelf());

    game._PauseButton();
    game._SettingButton();
    expectFrozen(run, true);
    EXPECT_TRUE(game.settingPanel->activeSelf());
    EXPECT_FALSE(game.levelPausePanel->activeSelf());
    game._CloseSettingButton();
    expectFrozen(run, false);
    EXPECT_FALSE(game.levelPausePanel->activeSelf());
    EXPECT_FALSE(game.settingPanel->activeSelf());
}

// Losing the window's focus in play pauses exactly as the pause button does; behind a
// menu it changes nothing.
TEST(MissionMenus, LosingFocusPauses) {
    MissionRun run;
    Input input;
    run.engine.services().input = &input;
    run.store.setInt("currentLevel", 7);
    run.startGame();
    input.loseFocus();
    run.engine.frame(MissionRun::Frame);
    input.endFrame();
    expectFrozen(run, true);
    EXPECT_TRUE(run.game().levelPausePanel->activeSelf());

    run.game()._SettingButton();
    input.loseFocus();
    run.engine.frame(MissionRun::Frame);
    EXPECT_TRUE(run.game().settingPanel->activeSelf());
}

// Leaving: restart reloads the mission as it was stored, home goes to the menu, next goes
// to the menu's level selection with the furthest unlocked level chosen.
TEST(MissionMenus, LeaveButtons) {
    struct Case {
        void (GameManager::*handler)();
        const char* scene;
        int currentLevel;
        int nextButtonPressed;
    };
    const Case cases[] = {
        {&GameManager::_RestartButton, "Game", 3, 0},
        {&GameManager::_HomeButton, "MainMenu", 3, 0},
        {&GameManager::_NextButton, "MainMenu", 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        MissionRun run;
        run.store.setInt("currentLevel", 3);
        run.store.setInt("nextLevel", 9);
        run.store.setInt("MMPopupCount", 4);
        run.startGame();
        GameManager& game = run.game();
        game._PauseButton();
        (game.*c.handler)();
        EXPECT_EQ(run.engine.clock().timeScale(), 1.0);
        EXPECT_TRUE(game.loadingPanel->activeSelf());
        // Read before the main menu, which clears it as it opens on level selection.
        EXPECT_EQ(SaveManager::Instance->state.nextButtonPressed, c.nextButtonPressed);
        run.engine.frame(MissionRun::Frame);
        EXPECT_EQ(run.engine.activeScene(), c.scene);
        EXPECT_EQ(run.store.getInt("currentLevel"), c.currentLevel);
        EXPECT_EQ(run.store.getInt("MMPopupCount"), c.scene == std::string("Game") ? 4 : 0);
    }
}

// Settings apply at once and are saved on every change; a value no slider can give is
// replaced by the setting's default before it reaches the player or the record.
TEST(MissionMenus, SettingsApplyAndSave) {
    MissionRun run;
    run.store.setInt("currentLevel", 7);
    run.selectWeapon(2);
    run.startGame();
    GameManager& game = run.game();
    SaveState& state = SaveManager::Instance->state;

    game._SprintSpeedSlider(9.5f);
    game._ControlSensitivitySlider(3.0f);
    game._SoundFxSlider(0.25f);
    game._BackgroundMusicSlider(0.0f);
    EXPECT_EQ(game.fpsPlayer->movement->sprintSpeed, 9.5f);
    EXPECT_EQ(game.fpsCamera->sensitivity, 3.0f);
    const std::string saved = run.store.getText("save");
    game._SprintSpeedSlider(1e8f);
    game._ControlSensitivitySlider(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(game.fpsPlayer->movement->sprintSpeed, 7.5f);
    EXPECT_EQ(state.controlSensitivity, 2.0f);
    EXPECT_NE(run.store.getText("save"), saved);

    game._AutoShoot(false);
    EXPECT_EQ(state.autoShoot, 0);
    EXPECT_TRUE(game.leftFireButton->activeSelf());
    EXPECT_TRUE(game.rightFireButton->activeSelf());
    game._AutoShoot(true);
    EXPECT_FALSE(game.leftFireButton->activeSelf());

    // What the next mission reads back.
    SaveManager::Instance->Load();
    EXPECT_EQ(state.soundFxVolume, 0.25f);
    EXPECT_EQ(state.backgroundVolume, 0.0f);
    EXPECT_EQ(state.sprintSpeed, 7.5f);
}

}  // namespace mg
