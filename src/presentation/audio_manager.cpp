/*
 * Routes volume changes and interface clips to a scene's two audio sources. The click methods each
 * pass their own clip to playEffect, which holds the checks for a missing clip or source, so they
 * need none themselves.
 */
#include "presentation/audio_manager.hpp"

#include "platform/engine/engine.hpp"

namespace mg {

AudioManager* AudioManager::find(const Engine& engine) {
    return engine.findFirst<AudioManager>();
}

void AudioManager::ChangeBackgroundVolume(float value) {
    // Without a source the value is dropped here rather than remembered, so a source assigned
    // later does not receive it.
    if (backgroundMusicSouce) backgroundMusicSouce->setVolume(value);
}

void AudioManager::ChangeSoundFxVolume(float value) {
    if (otherAudioSource) otherAudioSource->setVolume(value);
}

void AudioManager::playEffect(const AudioClip* clip) {
    if (clip && otherAudioSource) otherAudioSource->playOneShot(*clip);
}

void AudioManager::ButtonClick() {
    playEffect(buttonClip);
}
void AudioManager::BackButtonClick() {
    playEffect(backButtonClip);
}
void AudioManager::LoadoutButtonClick() {
    playEffect(loadoutButtonClip);
}
void AudioManager::StoreButtonClick() {
    playEffect(storeButtonClip);
}
void AudioManager::LevelSelectButtonClick() {
    playEffect(levelSelectButtonClip);
}
void AudioManager::PlayButtonClick() {
    playEffect(playButtonClip);
}
void AudioManager::LetsGoButtonClick() {
    playEffect(letsGoClip);
}
void AudioManager::SettingButtonClick() {
    playEffect(settingButtonClip);
}
void AudioManager::LoginButtonClick() {
    playEffect(whatsYourName);
}
void AudioManager::ThankYouClick() {
    playEffect(thankYou);
}
void AudioManager::WelcomeBackClick() {
    playEffect(welcomeBack);
}
void AudioManager::YoureWelcomeClick() {
    playEffect(youreWelcome);
}

}  // namespace mg
