#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <set>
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

    // The plays since the last clearPlays(), in order: the latest HistoryLimit of them, so
    // that a long run (every shot of an hour of play) keeps its memory.
    static constexpr std::size_t HistoryLimit = 4096;
    const std::deque<Play>& plays() const { return history; }
    // The clip was asked to play since the last clearPlays(), at any volume.
    bool played(std::string_view clip) const { return everPlayed.contains(clip); }
    void clearPlays();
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

    void record(Play play);
    Source* find(SourceId source);
    const Source* find(SourceId source) const;

    AudioClipCache clips{nullptr};
    std::vector<Source> sources;
    std::deque<Play> history;
    std::set<std::string, std::less<>> everPlayed;
    bool isPaused = false;
};

}  // namespace mg
