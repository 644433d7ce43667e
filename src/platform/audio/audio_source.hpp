#pragma once
#include "platform/audio/audio_backend.hpp"
#include "platform/engine/component.hpp"

namespace mg {

// A speaker on a scene object: plays its clip (the scene's music, a loop) and any number
// of overlapping one-shots through the engine's audio backend. Without a backend every
// call is silent. Plays only while it is enabled and its object is active; stops when it
// is disabled, deactivated or destroyed.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    // Starts the clip each time the source becomes enabled (a scene's music).
    bool playOnEnable = false;

    float volume() const { return level; }
    // Clamped to 0..1; heard at once, one-shots already playing included.
    void setVolume(float value);

    // Starts clip from its beginning; nothing without a clip.
    void play();
    // Plays once at volume() times volumeScale, over whatever is already playing.
    void playOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    // The clip and the one-shots.
    void stop();
    // The clip (not a one-shot) is playing.
    bool isPlaying() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // The backend that opened this component's source, while it is still the engine's.
    AudioBackend* openedBackend() const;
    // The engine's backend with this component's source open on it; nullptr without a
    // backend or while this component may not play.
    AudioBackend* backendForPlay();

    AudioBackend* backend = nullptr;  // the one that opened sourceId
    AudioBackend::SourceId sourceId = AudioBackend::NoSource;
    float level = 1.0f;
};

}  // namespace mg
