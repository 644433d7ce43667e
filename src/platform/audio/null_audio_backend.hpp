#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/audio_clip_cache.hpp"

namespace mg {

// A backend without a device that writes down every sound it is asked to play, for unit
// tests and the QA harness ("expect sound CLIP"). It keeps no time: a clip played on a
// source counts as playing until it is stopped.
class NullAudioBackend final : public AudioBackend {
public:
    struct Play {
        std::string clip;
        SourceId source = NoSource;
        bool oneShot = false;
        bool loop = false;
        float volume = 1.0f;  // as heard: the source's volume times a one-shot's scale
    };

    // Every play since the last clearPlays(), in order.
    const std::vector<Play>& plays() const { return history; }
    // The clip was asked to play, at any volume.
    bool played(std::string_view clip) const;
    void clearPlays() { history.clear(); }
    bool paused() const { return isPaused; }
    // Sources opened and not yet closed (a source left open is a leaked channel).
    int openSourceCount() const;

    const AudioClip& loadClip(std::string_view name) override { return clips.get(name); }
    SourceId openSource() override;
    void closeSource(SourceId source) override;
    void setVolume(SourceId source, float volume) override;
    void play(SourceId source, const AudioClip& clip, bool loop) override;
    void playOneShot(SourceId source, const AudioClip& clip, float volumeScale) override;
    void stop(SourceId source) override;
    bool isPlaying(SourceId source) const override;
    void pauseAll() override { isPaused = true; }
    void resumeAll() override { isPaused = false; }

private:
    struct Source {
        bool open = false;
        bool playing = false;
        float volume = 1.0f;
    };

    Source* find(SourceId source);
    const Source* find(SourceId source) const;

    AudioClipCache clips{nullptr};
    std::vector<Source> sources;
    std::vector<Play> history;
    bool isPaused = false;
};

}  // namespace mg
