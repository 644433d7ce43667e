#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class Engine;

// The interface sounds and voice lines of a scene, and its two volume settings. Each scene
// with buttons holds one; callers look it up with find() at every use rather than keep it,
// because the next scene brings its own. It chooses no music itself: the level selection
// and the mission give the music source their clips directly.
class AudioManager : public Component {
public:
    // The scene's music; its volume is the music setting.
    AudioSource* backgroundMusicSouce = nullptr;
    // Plays every clip below once, overlapping; its volume is the sound-effects setting.
    AudioSource* otherAudioSource = nullptr;

    const AudioClip* buttonClip = nullptr;
    const AudioClip* backButtonClip = nullptr;
    const AudioClip* loadoutButtonClip = nullptr;
    const AudioClip* storeButtonClip = nullptr;
    const AudioClip* levelSelectButtonClip = nullptr;
    const AudioClip* playButtonClip = nullptr;
    const AudioClip* settingButtonClip = nullptr;
    const AudioClip* letsGoClip = nullptr;
    const AudioClip* whatsYourName = nullptr;
    const AudioClip* thankYou = nullptr;
    const AudioClip* welcomeBack = nullptr;
    const AudioClip* youreWelcome = nullptr;

    // The audio manager of the loaded scene, or nullptr when the scene has none.
    static AudioManager* find(const Engine& engine);

    // value is 0 to 1, as kept in the save record.
    void ChangeBackgroundVolume(float value);
    void ChangeSoundFxVolume(float value);

    void ButtonClick();
    void BackButtonClick();
    void LoadoutButtonClick();
    void StoreButtonClick();
    void LevelSelectButtonClick();
    void PlayButtonClick();
    void LetsGoButtonClick();
    void SettingButtonClick();
    void LoginButtonClick();  // asks for the player's name
    void ThankYouClick();
    void WelcomeBackClick();
    void YoureWelcomeClick();

private:
    // Once on the effects source; an unset clip or source stays silent.
    void playEffect(const AudioClip* clip);
};

}  // namespace mg
