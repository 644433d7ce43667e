/*
 * Gives a panel a child object with its own audio source and looks up clips in the engine's audio
 * backend; callers must check the clip for null.
 */
#include "content/widgets/panel_sounds.hpp"

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"

namespace mg {

AudioSource& panelSource(SceneObject& panel, const char* name) {
    return panel.createChild(name).add<AudioSource>();
}

const AudioClip* panelClip(const SceneObject& panel, std::string_view sound) {
    AudioBackend* audio = panel.engine().services().audio;
    return audio ? &audio->loadClip(sound) : nullptr;
}

}  // namespace mg
