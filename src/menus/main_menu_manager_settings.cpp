/*
 * Carries the menu's settings between the save record, the audio manager and the on-screen
 * controls. applySettings moves stored values outwards when the menu starts; the slider and toggle
 * handlers move new values inwards and save at once. Numeric values pass the same range check in
 * both directions, so sound and sliders agree on what a bad stored value becomes.
 */
#include "menus/main_menu_manager.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "player_data/save_manager.hpp"
#include "player_data/setting_checks.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

namespace {

// A value that is not a number or lies outside the slider's range never reaches the
// record: the setting's default takes its place.
const SaveState Defaults;

float soundFxOrDefault(float value) {
    return settingOrDefault(value, settingRanges::soundFxVolume, Defaults.soundFxVolume);
}
float musicOrDefault(float value) {
    return settingOrDefault(value, settingRanges::backgroundVolume, Defaults.backgroundVolume);
}
float sensitivityOrDefault(float value) {
    return settingOrDefault(value, settingRanges::controlSensitivity, Defaults.controlSensitivity);
}

}  // namespace

// The record is read but not corrected here: a stored music volume that is not a number gives the
// default to both mixer and slider, while the record keeps its old value until the slider's
// handler runs.
void MainMenuManager::applySettings() {
    const SaveState& record = SaveManager::Instance->state;
    const float soundFx = soundFxOrDefault(record.soundFxVolume);
    const float music = musicOrDefault(record.backgroundVolume);
    if (AudioManager* audio = audioManager()) {
        audio->ChangeBackgroundVolume(music);
        audio->ChangeSoundFxVolume(soundFx);
    }
    // Set without notification, since the sliders' handlers would otherwise run and save the
    // record while it is still being restored.
    if (soundFxSlider) soundFxSlider->setValueWithoutNotify(soundFx);
    if (backgroundMusicSlider) backgroundMusicSlider->setValueWithoutNotify(music);
    if (controlSenstivitySlider)
        controlSenstivitySlider->setValueWithoutNotify(
            sensitivityOrDefault(record.controlSensitivity));
    // The record holds the toggle as an integer, and just 1 counts as on.
    if (autoShoot) autoShoot->setIsOnWithoutNotify(record.autoShoot == 1);
}

void MainMenuManager::_SoundFxSlider(float value) {
    // Checked before use, so the volume heard and the volume saved are the same number.
    value = soundFxOrDefault(value);
    if (AudioManager* audio = audioManager()) audio->ChangeSoundFxVolume(value);
    SaveManager::Instance->state.soundFxVolume = value;
    saveRecord();
}

void MainMenuManager::_BackgroundMusicSlider(float value) {
    value = musicOrDefault(value);
    if (AudioManager* audio = audioManager()) audio->ChangeBackgroundVolume(value);
    SaveManager::Instance->state.backgroundVolume = value;
    saveRecord();
}

// Has no audio side: the new value goes to the record, and nothing in the menu itself changes with
// it.
void MainMenuManager::_ControlSensitivitySlider(float value) {
    SaveManager::Instance->state.controlSensitivity = sensitivityOrDefault(value);
    saveRecord();
}

void MainMenuManager::_AutoShoot(bool on) {
    if (AudioManager* audio = audioManager()) audio->ButtonClick();
    SaveManager::Instance->state.autoShoot = on ? 1 : 0;
    saveRecord();
}

}  // namespace mg
