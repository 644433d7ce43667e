#include "gameplay/player/first_person_player.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/services/services.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

void GameManager::_PauseButton() {
    mainCamera->farClip = MenuFarClip;
    DisableHudIcons();
    if (AudioManager* audio = audioManager()) audio->ButtonClick();
    ShowPanel(levelPausePanel);
    fpsPlayer->fadeOverlayObject->setActive(false);
    engine().clock().setTimeScale(0.0);
}

void GameManager::_ResumeButton() {
    engine().clock().setTimeScale(1.0);
    mainCamera->farClip = PlayFarClip;
    if (AudioManager* audio = audioManager()) audio->ButtonClick();
    EnableHudIcons();
    fpsUICanvasPanel->setActive(true);
    levelPausePanel->setActive(false);
}

void GameManager::onFrame() {
    const Input* input = services().input;
    if (!input || !input->backPressed()) return;
    // The back key stands for the pause button in play and for resume on the pause menu;
    // other screens keep to their own buttons.
    if (levelPausePanel && levelPausePanel->activeInScene())
        _ResumeButton();
    else if (fpsUICanvasPanel && fpsUICanvasPanel->activeInScene() && levelPausePanel)
        _PauseButton();
}

}  // namespace mg
