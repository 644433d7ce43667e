#include "platform/audio/sdl_mixer_backend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace mg {

namespace {

// The mixer runs in the format every sound of the game is made in (mono, 16-bit, 22050 Hz:
// tools/generate_sounds.sh), so that a clip is kept as its file holds it. A clip converted
// to another format keeps the conversion's buffer, four times the converted samples: at
// 44.1 kHz stereo a 9.6 s music loop held 6.8 MB instead of 0.4 MB. SDL converts the mix to
// what the device plays.
constexpr int SampleRate = 22050;
constexpr int OutputChannels = 1;
// 12 ms: a shot sounds with its flash. SDL drains two buffers when the device closes, so a
// short one also keeps the game's close short.
constexpr int BufferFrames = 256;
constexpr int OneShotGroup = 1;
// Source channels are added this many at a time when every one is taken.
constexpr int SourceChannelStep = 8;
constexpr const char* FileExtensions[] = {".wav", ".ogg"};

// Decoded samples that belong to one clip, freed with it.
class MixerChunk final : public AudioClip::Data {
public:
    explicit MixerChunk(Mix_Chunk* decoded) : chunk(decoded) {}
    ~MixerChunk() override { Mix_FreeChunk(chunk); }
    MixerChunk(const MixerChunk&) = delete;
    MixerChunk& operator=(const MixerChunk&) = delete;

    Mix_Chunk* const chunk;
};

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlMixerBackend::SdlMixerBackend(std::filesystem::path assetsDirectory)
    : assets(std::move(assetsDirectory)),
      clips([this](const std::string& name) { return loadChunk(name); }) {
    Mix_Init(MIX_INIT_OGG);
    open = openMixer();
    if (!open) {
        std::cerr << "marrowgate: no sound device (" << Mix_GetError()
                  << "), playing on the silent driver\n";
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open = openMixer();
    }
    if (!open) {
        std::cerr << "marrowgate: no sound at all: " << Mix_GetError() << '\n';
        return;
    }
    Mix_AllocateChannels(OneShotChannels);
    Mix_GroupChannels(0, OneShotChannels - 1, OneShotGroup);
    oneShots.resize(OneShotChannels);
}

SdlMixerBackend::~SdlMixerBackend() {
    if (open) Mix_HaltChannel(-1);
    // The decoded samples must go while the mixer that made them is still open.
    clips.clear();
    if (open) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
}

bool SdlMixerBackend::openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, OutputChannels, BufferFrames) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

std::string SdlMixerBackend::driverName() const {
    const char* name = open ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

int SdlMixerBackend::channelsPlaying() const {
    return open ? Mix_Playing(-1) : 0;
}

std::unique_ptr<AudioClip::Data> SdlMixerBackend::loadChunk(const std::string& name) const {
    if (!open) return nullptr;
    for (const char* extension : FileExtensions) {
        const auto path = assets / "sounds" / (name + extension);
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) continue;
        if (Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str()))
            return std::make_unique<MixerChunk>(chunk);
        std::cerr << "marrowgate: cannot read sound " << path << ": " << Mix_GetError() << '\n';
    }
    return nullptr;
}

Mix_Chunk* SdlMixerBackend::chunkOf(const AudioClip& clip) {
    const AudioClip::Data* data = clip.data();
    // A clip that this backend did not load is looked up by its name.
    if (!data) data = clips.get(clip.name()).data();
    const auto* chunk = dynamic_cast<const MixerChunk*>(data);
    return chunk ? chunk->chunk : nullptr;
}

bool SdlMixerBackend::valid(SourceId source) const {
    return source >= 0 && static_cast<std::size_t>(source) < sources.size() &&
           sources[static_cast<std::size_t>(source)].open;
}

AudioBackend::SourceId SdlMixerBackend::openSource() {
    auto free = std::find_if(sources.begin(), sources.end(),
                             [](const Source& source) { return !source.open; });
    if (free == sources.end()) {
        const auto first = sources.size();
        sources.resize(first + SourceChannelStep);
        if (open) Mix_AllocateChannels(channelOf(static_cast<SourceId>(sources.size())));
        free = sources.begin() + static_cast<std::ptrdiff_t>(first);
    }
    *free = Source{true, 1.0f};
    return static_cast<SourceId>(free - sources.begin());
}

void SdlMixerBackend::closeSource(SourceId source) {
    if (!valid(source)) return;
    stop(source);
    sources[static_cast<std::size_t>(source)] = Source{};
}

void SdlMixerBackend::setVolume(SourceId source, float volume) {
    if (!valid(source)) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    sources[static_cast<std::size_t>(source)].volume = volume;
    if (!open) return;
    Mix_Volume(channelOf(source), mixerVolume(volume));
    for (int channel = 0; channel < OneShotChannels; ++channel) {
        const OneShot& shot = oneShots[static_cast<std::size_t>(channel)];
        if (shot.owner == source) Mix_Volume(channel, mixerVolume(volume * shot.scale));
    }
}

void SdlMixerBackend::start(int channel, Mix_Chunk* chunk, float volume, bool loop) const {
    // The volume is set first so that no sample is heard at the channel's old level.
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return;
    if (paused) Mix_Pause(channel);
}

void SdlMixerBackend::play(SourceId source, const AudioClip& clip, bool loop) {
    if (!valid(source) || !open) return;
    Mix_Chunk* chunk = chunkOf(clip);
    if (!chunk) {
        // Silence replaces what the source was playing, as another clip would.
        Mix_HaltChannel(channelOf(source));
        return;
    }
    start(channelOf(source), chunk, sources[static_cast<std::size_t>(source)].volume, loop);
}

void SdlMixerBackend::playOneShot(SourceId source, const AudioClip& clip, float volumeScale) {
    if (!valid(source) || !open) return;
    Mix_Chunk* chunk = chunkOf(clip);
    if (!chunk) return;
    int channel = Mix_GroupAvailable(OneShotGroup);
    if (channel < 0) channel = Mix_GroupOldest(OneShotGroup);
    if (channel < 0) return;
    volumeScale = std::max(volumeScale, 0.0f);
    oneShots[static_cast<std::size_t>(channel)] = OneShot{source, volumeScale};
    start(channel, chunk, sources[static_cast<std::size_t>(source)].volume * volumeScale, false);
}

void SdlMixerBackend::stopOneShotsOf(SourceId source) {
    for (int channel = 0; channel < OneShotChannels; ++channel) {
        OneShot& shot = oneShots[static_cast<std::size_t>(channel)];
        if (shot.owner != source) continue;
        Mix_HaltChannel(channel);
        shot = OneShot{};
    }
}

void SdlMixerBackend::stop(SourceId source) {
    if (!valid(source) || !open) return;
    Mix_HaltChannel(channelOf(source));
    stopOneShotsOf(source);
}

bool SdlMixerBackend::isPlaying(SourceId source) const {
    return valid(source) && open && Mix_Playing(channelOf(source)) != 0;
}

void SdlMixerBackend::pauseAll() {
    paused = true;
    if (open) Mix_Pause(-1);
}

void SdlMixerBackend::resumeAll() {
    paused = false;
    if (open) Mix_Resume(-1);
}

}  // namespace mg
