/*
 * Pauses a mission and resumes it, leaves it for another scene, and applies the settings changed
 * on its menus. Opening a menu switches the camera's far clip, hides the HUD and the fade, and
 * stops the clock; backToPlay undoes those steps, so a step added on one side needs its opposite
 * on the other. The slider handlers give one checked value to both the running game and the
 * SaveManager record, then save. onFrame turns lost focus, an unplugged pad and the back key into
 * the same pause and resume calls.
 */
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/look_control.hpp"
#include "gameplay/player/movement_control.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/memory.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/input/input.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/save_manager.hpp"
#include "player_data/setting_checks.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

namespace {

// Built without arguments, so its fields hold SaveState's own defaults, which the slider handlers
// fall back on.
const SaveState DefaultSettings;

}  // namespace

void GameManager::_PauseButton() {
    mainCamera->farClip = MenuFarClip;
    DisableHudIcons();
    playClick();
    ShowPanel(levelPausePanel);
    hideFadeUnderMenu();
    engine().clock().setTimeScale(0.0);
}

void GameManager::_SettingButton() {
    playClick();
    mainCamera->farClip = MenuFarClip;
    DisableHudIcons();
    ShowPanel(settingPanel);
    hideFadeUnderMenu();
    engine().clock().setTimeScale(0.0);
}

// If settings were opened from the pause menu, ShowPanel has already hidden that menu, so closing
// them leads straight back to play.
void GameManager::_CloseSettingButton() {
    backToPlay(settingPanel);
}

void GameManager::_ResumeButton() {
    backToPlay(levelPausePanel);
}

void GameManager::hideFadeUnderMenu() {
    SceneObject* fade = fpsPlayer->fadeOverlayObject;
    // The flag is only raised here, never cleared: going from the pause menu to settings calls
    // this again with the fade already off, and the first answer must survive until backToPlay.
    if (fade->activeSelf()) fadeUnderMenu = true;
    fade->setActive(false);
}

void GameManager::backToPlay(SceneObject* menu) {
    engine().clock().setTimeScale(1.0);
    mainCamera->farClip = PlayFarClip;
    playClick();
    EnableHudIcons();
    // ShowPanel switched the HUD canvas off with the other panels, and onFrame takes an active
    // canvas as the sign of play.
    fpsUICanvasPanel->setActive(true);
    menu->setActive(false);
    if (fadeUnderMenu) fpsPlayer->fadeOverlayObject->setActive(true);
    // Cleared so that the next menu, opened with no fade showing, does not bring back an old one.
    fadeUnderMenu = false;
}

void GameManager::_RestartButton() {
    // A menu may have left the time scale at 0, so it goes back to 1 before the scene is loaded
    // again.
    engine().clock().setTimeScale(1.0);
    mainCamera->farClip = PlayFarClip;
    playClick();
    EnableHudIcons();
    loadingPanel->setActive(true);
    engine().reloadActiveScene();
}

void GameManager::_HomeButton() {
    engine().clock().setTimeScale(1.0);
    mainCamera->farClip = PlayFarClip;
    loadingPanel->setActive(true);
    playClick();
    Prefs::setInt(keys::mmPopupCount, 0);
    engine().loadScene(scenes::mainMenu);
}

void GameManager::_NextButton() {
    engine().clock().setTimeScale(1.0);
    reclaimUnusedMemory();
    playClick();
    Prefs::setInt(keys::mmPopupCount, 0);
    // UnlockNextLevel leaves nextLevel alone when the following level is already marked. With
    // levels 3, 4 and 5 won in order, nextLevel is 6; winning 3 again keeps it at 6, and this
    // button leads there.
    Prefs::setInt(keys::currentLevel, Prefs::getInt(keys::nextLevel));
    SaveManager::Instance->state.nextButtonPressed = 1;
    SaveManager::Instance->Save();
    loadingPanel->setActive(true);
    engine().loadScene(scenes::mainMenu);
}

// A slider reports any value it is given; one outside its range, or not a number, would
// reach the record and the player, so the setting's default takes its place.
void GameManager::_SoundFxSlider(float value) {
    SaveState& state = SaveManager::Instance->state;
    const float checked =
        settingOrDefault(value, settingRanges::soundFxVolume, DefaultSettings.soundFxVolume);
    audioManager()->ChangeSoundFxVolume(checked);
    state.soundFxVolume = checked;
    SaveManager::Instance->Save();
}

void GameManager::_BackgroundMusicSlider(float value) {
    SaveState& state = SaveManager::Instance->state;
    const float checked =
        settingOrDefault(value, settingRanges::backgroundVolume, DefaultSettings.backgroundVolume);
    audioManager()->ChangeBackgroundVolume(checked);
    state.backgroundVolume = checked;
    SaveManager::Instance->Save();
}

void GameManager::_ControlSensitivitySlider(float value) {
    SaveState& state = SaveManager::Instance->state;
    state.controlSensitivity = settingOrDefault(value, settingRanges::controlSensitivity,
                                                DefaultSettings.controlSensitivity);
    // Taken from the record just written, so the camera and the saved setting cannot differ.
    fpsCamera->sensitivity = state.controlSensitivity;
    SaveManager::Instance->Save();
}

void GameManager::_SprintSpeedSlider(float value) {
    SaveState& state = SaveManager::Instance->state;
    state.sprintSpeed =
        settingOrDefault(value, settingRanges::sprintSpeed, DefaultSettings.sprintSpeed);
    fpsPlayer->movement->sprintSpeed = state.sprintSpeed;
    SaveManager::Instance->Save();
}

void GameManager::_AutoShoot(bool value) {
    playClick();
    // The record changes before ToggleFireButtons runs, so the new choice is already in place for
    // it.
    SaveManager::Instance->state.autoShoot = value ? 1 : 0;
    SaveManager::Instance->Save();
    ToggleFireButtons();
}

void GameManager::playClick() const {
    if (AudioManager* audio = audioManager()) audio->ButtonClick();
}

void GameManager::onFrame() {
    const Input* input = services().input;
    if (!input || Instance != this) return;
    // The completed check matters because GiveReward leaves the HUD up for two seconds after the
    // win, and the back key does not go through the disabled pause button.
    const bool inPlay = fpsUICanvasPanel && fpsUICanvasPanel->activeInScene() && !isLevelFailed &&
                        !isLevelCompleted;
    // A phone call, a switch to another window or the pad in use coming unplugged stops the
    // fight where it is.
    const bool padLost = input->padUnplugged() && input->lastDevice() == InputDevice::Pad;
    // A pad pulled out while another device was used last does not pause. With a menu up inPlay is
    // false, so losing focus there changes nothing.
    if ((input->focusLost() || padLost) && inPlay) {
        _PauseButton();
        // Without this return, a back press in the same frame would find the pause panel active
        // and resume at once.
        return;
    }
    if (!input->backPressed() && !input->padPressed(PadButton::Start)) return;
    // The back key (and the pad's Start) stands for the pause button in play and for resume
    // on the pause menu; other screens keep to their own buttons.
    if (levelPausePanel->activeInScene())
        _ResumeButton();
    else if (inPlay)
        _PauseButton();
}

}  // namespace mg
