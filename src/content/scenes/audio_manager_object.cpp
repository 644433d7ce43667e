/*
 * Builds the audio manager object with its two sources, fills its clip fields from a table, and
 * only then switches it on. The music and the interface clips both come from the engine's audio
 * backend.
 */
#include "content/scenes/audio_manager_object.hpp"

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/sound_names.hpp"

namespace mg {

namespace {

// Pairs a pointer to an AudioManager member with the sound that belongs in it, so one loop can
// fill fields that have different names.
struct ClipSlot {
    const AudioClip* AudioManager::*field;
    std::string_view sound;
};

// A clip field missing from this table is not set by the loop below, so a new one needs a line
// here.
constexpr ClipSlot ClipSlots[] = {
    {&AudioManager::buttonClip, sounds::buttonClick},
    {&AudioManager::backButtonClip, sounds::backButtonClick},
    {&AudioManager::loadoutButtonClip, sounds::loadoutButtonClick},
    {&AudioManager::storeButtonClip, sounds::storeButtonClick},
    {&AudioManager::levelSelectButtonClip, sounds::levelSelectButtonClick},
    {&AudioManager::playButtonClip, sounds::playButtonClick},
    {&AudioManager::settingButtonClip, sounds::settingButtonClick},
    {&AudioManager::letsGoClip, sounds::letsGo},
    {&AudioManager::whatsYourName, sounds::whatsYourName},
    {&AudioManager::thankYou, sounds::thankYou},
    {&AudioManager::welcomeBack, sounds::welcomeBack},
    {&AudioManager::youreWelcome, sounds::youreWelcome},
};

}  // namespace

AudioManager& addAudioManager(Engine& engine, std::string_view musicClip) {
    SceneObject& root = engine.createObject("AudioManager");
    // Kept inactive while it is put together, so that the music starts only once its
    // clip is set, whether or not a scene is being built.
    root.setActive(false);

    auto& manager = root.add<AudioManager>();
    AudioBackend* audio = engine.services().audio;

    auto& music = root.createChild("BackgroundMusic").add<AudioSource>();
    music.loop = true;
    music.playOnEnable = true;
    if (audio && !musicClip.empty()) music.clip = &audio->loadClip(musicClip);
    manager.backgroundMusicSouce = &music;
    manager.otherAudioSource = &root.createChild("OtherAudio").add<AudioSource>();

    // Only addresses are stored, so the clips must outlive the manager. The first slot, for
    // example, points manager.buttonClip at the clip loaded for sounds::buttonClick.
    if (audio)
        for (const ClipSlot& slot : ClipSlots) manager.*slot.field = &audio->loadClip(slot.sound);

    root.setActive(true);
    return manager;
}

}  // namespace mg
