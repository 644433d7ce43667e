/*
 * Checks the sound files in the assets folder against the list of sound names, and that the SDL
 * mixer backend can load and overlap them. WaveFile reads a file through SDL and measures its
 * length, peak and loudness. The first two tests together tie list and folder to each other in
 * both directions. The mixer tests open a real backend on SDL's dummy driver, so they need no
 * sound hardware.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/audio_manager_object.hpp"
#include "platform/audio/sdl_mixer_backend.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/sound_names.hpp"

namespace mg {
namespace {

namespace fs = std::filesystem;

const fs::path Assets = fs::path(MG_SOURCE_DIR) / "assets";

std::string fileOf(std::string_view sound) {
    return (Assets / "sounds" / (std::string(sound) + ".wav")).string();
}

// The name's prefix alone decides which length limits a sound has to meet.
bool isMusic(std::string_view sound) {
    return sound.starts_with("music_");
}

// What a sound file holds, as the game's mixer would read it.
struct WaveFile {
    SDL_AudioSpec format{};
    std::vector<std::int16_t> samples;

    // If the load fails, samples stays empty, so callers must test for that before seconds() or
    // rms(), which divide by the rate and the sample count. The bytes are copied as 16-bit samples
    // whatever the file's format, and SDL's buffer is freed here.
    explicit WaveFile(const std::string& path) {
        Uint8* data = nullptr;
        Uint32 bytes = 0;
        if (!SDL_LoadWAV(path.c_str(), &format, &data, &bytes)) return;
        samples.resize(bytes / sizeof(std::int16_t));
        std::memcpy(samples.data(), data, samples.size() * sizeof(std::int16_t));
        SDL_FreeWAV(data);
    }
    // Right for one channel only: 176400 samples at 22050 a second are 8 s, but in stereo they
    // would be 4 s.
    double seconds() const { return static_cast<double>(samples.size()) / format.freq; }
    int peak() const {
        int loudest = 0;
        // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
        for (std::int16_t s : samples) loudest = std::max(loudest, std::abs(int{s}));
        return loudest;
    }
    // Relative to full scale: the 0.05 asked for below is a level of about 1638 out of 32768.
    double rms() const {
        double sum = 0;
        for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
        return std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
    }
};

TEST(SoundFiles, EveryNamedSoundIsAnAudibleMonoWave) {
    for (std::string_view sound : sounds::all) {
        SCOPED_TRACE(sound);
        const WaveFile wave(fileOf(sound));
        ASSERT_FALSE(wave.samples.empty()) << SDL_GetError();
        EXPECT_EQ(wave.format.freq, 22050);
        EXPECT_EQ(wave.format.channels, 1);
        EXPECT_EQ(wave.format.format, AUDIO_S16LSB);
        if (isMusic(sound)) {
            EXPECT_GE(wave.seconds(), 8.0 - 0.01);
            EXPECT_LE(wave.seconds(), 12.0);
        } else {
            EXPECT_LE(wave.seconds(), 3.0);
        }
        EXPECT_LT(wave.peak(), 32000);  // headroom: nothing clipped
        EXPECT_GT(wave.rms(), 0.05);    // and not near silence
    }
}

TEST(SoundFiles, TheFolderHoldsOnlyNamedSounds) {
    // A set drops duplicates, so a smaller size than the list's means that a name was used twice.
    const std::set<std::string_view> named(sounds::all.begin(), sounds::all.end());
    EXPECT_EQ(named.size(), sounds::all.size()) << "two sounds share a name";
    for (const auto& entry : fs::directory_iterator(Assets / "sounds")) {
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(entry.path().extension(), ".wav");
        EXPECT_TRUE(named.contains(entry.path().stem().string()));
    }
}

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The variable is set before the hint is reset, because SDL_ResetHint goes back to the
        // environment's value. Both must come before a backend opens its device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
};

TEST_F(MixerTest, EveryNamedSoundLoads) {
    SdlMixerBackend audio(Assets);
    ASSERT_TRUE(audio.deviceOpen());
    for (std::string_view sound : sounds::all) {
        SCOPED_TRACE(sound);
        EXPECT_NE(audio.loadClip(sound).data(), nullptr);
    }
}

TEST_F(MixerTest, VoiceLinesOverlapOnTheSceneMusic) {
    SdlMixerBackend audio(Assets);
    ASSERT_TRUE(audio.deviceOpen());
    // Declared after the backend, so the engine and its sources are gone before the device closes.
    Engine engine;
    engine.services().audio = &audio;
    AudioManager& manager = addAudioManager(engine, sounds::musicMainMenu);
    engine.frame(1.0 / 60.0);
    ASSERT_TRUE(manager.backgroundMusicSouce->isPlaying());

    // The two longest lines, so that neither ends before the count.
    manager.WelcomeBackClick();
    manager.LoginButtonClick();
    // One channel for the music and one for each voice line; a line that cut off the other or the
    // music would leave 2.
    EXPECT_EQ(audio.channelsPlaying(), 3);
}

}  // namespace
}  // namespace mg
