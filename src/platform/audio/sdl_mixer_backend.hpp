#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/audio_clip_cache.hpp"

struct Mix_Chunk;

namespace mg {

// The real sound device through SDL_mixer. When no sound device opens (a machine without a
// sound card, a CI runner) it falls back to SDL's silent "dummy" driver, and if even that
// fails every call is silent: the game never stops for lack of sound. Clips are read from
// <assets>/sounds/<name>.wav, else .ogg, decoded once and kept.
//
// Mixer channels: a fixed group plays one-shots (the oldest is cut when all are busy);
// every source owns one more channel for its own clip, added as sources are opened.
// One backend per process: it owns SDL's audio subsystem while it lives.
class SdlMixerBackend final : public AudioBackend {
public:
    static constexpr int OneShotChannels = 16;

    explicit SdlMixerBackend(std::filesystem::path assetsDirectory);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    // Clips loaded after this come from the new directory; loaded ones stay.
    void setAssetsDirectory(std::filesystem::path directory) { assets = std::move(directory); }
    bool deviceOpen() const { return open; }
    // The SDL audio driver in use ("dummy" after the fall-back); empty when none opened.
    std::string driverName() const;
    // Mixer channels sounding now, paused ones included.
    int channelsPlaying() const;

    const AudioClip& loadClip(std::string_view name) override { return clips.get(name); }
    SourceId openSource() override;
    void closeSource(SourceId source) override;
    void setVolume(SourceId source, float volume) override;
    void play(SourceId source, const AudioClip& clip, bool loop) override;
    void playOneShot(SourceId source, const AudioClip& clip, float volumeScale) override;
    void stop(SourceId source) override;
    bool isPlaying(SourceId source) const override;
    void pauseAll() override;
    void resumeAll() override;

private:
    struct Source {
        bool open = false;
        float volume = 1.0f;
    };
    struct OneShot {
        SourceId owner = NoSource;
        float scale = 1.0f;
    };

    static bool openMixer();
    std::unique_ptr<AudioClip::Data> loadChunk(const std::string& name) const;
    Mix_Chunk* chunkOf(const AudioClip& clip);
    bool valid(SourceId source) const;
    static int channelOf(SourceId source) { return OneShotChannels + source; }
    // Starts chunk on channel at volume, held still if the game is in the background.
    void start(int channel, Mix_Chunk* chunk, float volume, bool loop) const;
    void stopOneShotsOf(SourceId source);

    std::filesystem::path assets;
    AudioClipCache clips;
    std::vector<Source> sources;
    std::vector<OneShot> oneShots;  // by one-shot channel
    bool open = false;
    bool paused = false;
};

}  // namespace mg
