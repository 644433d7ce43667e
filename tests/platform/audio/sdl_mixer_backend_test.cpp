/*
 * Runs the SDL_mixer backend against SDL's dummy audio driver, so no sound hardware is needed.
 * Each test gets its own asset folder with one generated tone, builds a backend on that folder and
 * then reads the state back through the backend or straight from the mixer's channels. The driver
 * variable has to be set before the backend is built, as that is when the device is opened.
 */
#include "platform/audio/sdl_mixer_backend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

namespace mg {
namespace {

namespace fs = std::filesystem;

// Writes the lowest byte first whatever the byte order of the host: 22050 is 0x5622 and goes out
// in four bytes as 22 56 00 00.
void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A mono 16-bit PCM WAV file holding a tone of the given length.
void writeTone(const fs::path& path, double seconds) {
    constexpr std::uint32_t rate = 22050;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(
            8000 * std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(i) / rate));
    // Two bytes a sample: a tone of 2 seconds has 44100 samples and 88200 data bytes.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk
    // with its header, 8 for the data chunk's header, then the samples.
    putLittleEndian(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    putLittleEndian(out, 16, 4);  // format chunk size
    putLittleEndian(out, 1, 2);   // PCM
    putLittleEndian(out, 1, 2);   // mono
    putLittleEndian(out, rate, 4);
    putLittleEndian(out, rate * 2, 4);  // bytes per second
    putLittleEndian(out, 2, 2);         // bytes per frame
    putLittleEndian(out, 16, 2);        // bits per sample
    out << "data";
    putLittleEndian(out, dataBytes, 4);
    for (std::int16_t s : samples) putLittleEndian(out, static_cast<std::uint16_t>(s), 2);
}

// The folder name joins the process id and the test name, so tests running at the same time in
// separate processes do not write or delete each other's files.
class SdlMixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets = fs::temp_directory_path() /
                 ("marrowgate_audio_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(assets / "sounds");
        // The tone must outlast the checks that expect an unlooped play to be still running.
        writeTone(assets / "sounds" / "tone.wav", 2.0);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // A hint set earlier in the process could hide the variable; after the reset SDL goes by
        // the environment again.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    void TearDown() override { fs::remove_all(assets); }

    fs::path assets;
};

TEST_F(SdlMixerBackendTest, PlaysAGeneratedWaveOnTheDummyDriver) {
    SdlMixerBackend audio(assets);
    ASSERT_TRUE(audio.deviceOpen());
    EXPECT_EQ(audio.driverName(), "dummy");

    const AudioClip& tone = audio.loadClip("tone");
    EXPECT_NE(tone.data(), nullptr);
    const auto music = audio.openSource();
    const auto effects = audio.openSource();
    audio.play(music, tone, true);
    EXPECT_TRUE(audio.isPlaying(music));
    audio.playOneShot(effects, tone, 1.0f);
    audio.playOneShot(effects, tone, 1.0f);
    // One looping tone and two one-shots.
    EXPECT_EQ(audio.channelsPlaying(), 3);  // one-shots overlap
    EXPECT_FALSE(audio.isPlaying(effects));

    audio.pauseAll();
    EXPECT_TRUE(audio.isPlaying(music));  // held, not ended
    audio.resumeAll();

    audio.stop(effects);
    // Stopping the source ends both of its one-shots and leaves the other source's loop, so 3
    // channels become 1.
    EXPECT_EQ(audio.channelsPlaying(), 1);
    audio.closeSource(music);
    EXPECT_EQ(audio.channelsPlaying(), 0);
}

TEST_F(SdlMixerBackendTest, SourceVolumeReachesItsPlayingOneShots) {
    SdlMixerBackend audio(assets);
    ASSERT_TRUE(audio.deviceOpen());
    const AudioClip& tone = audio.loadClip("tone");
    const auto effects = audio.openSource();
    audio.playOneShot(effects, tone, 0.5f);
    // The first free one-shot channel is channel 0; -1 reads its volume back.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    audio.setVolume(effects, 0.5f);
    // The one-shot's own 0.5 is remembered and multiplied by the new source volume: 128 * 0.5 *
    // 0.5 = 32.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    audio.setVolume(effects, 0.0f);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
}

TEST_F(SdlMixerBackendTest, MissingFileIsASilentClip) {
    SdlMixerBackend audio(assets);
    const AudioClip& missing = audio.loadClip("noSuchSound");
    EXPECT_EQ(missing.name(), "noSuchSound");
    // The clip keeps its name but has no samples, and playing it must take no channel.
    EXPECT_EQ(missing.data(), nullptr);
    const auto source = audio.openSource();
    audio.play(source, missing, false);
    audio.playOneShot(source, missing, 1.0f);
    EXPECT_FALSE(audio.isPlaying(source));
    EXPECT_EQ(audio.channelsPlaying(), 0);

    // A clip named here, not loaded by the backend, is looked up when it plays.
    audio.play(source, AudioClip("tone"), false);
    EXPECT_TRUE(audio.isPlaying(source));
}

TEST_F(SdlMixerBackendTest, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
    // Replaces the driver name from SetUp, before the backend below opens its device.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlMixerBackend audio(assets);
    ASSERT_TRUE(audio.deviceOpen());
    EXPECT_EQ(audio.driverName(), "dummy");
    const auto source = audio.openSource();
    audio.play(source, audio.loadClip("tone"), false);
    EXPECT_TRUE(audio.isPlaying(source));
}

TEST_F(SdlMixerBackendTest, SourcesBeyondTheFirstChannelsGetTheirOwn) {
    SdlMixerBackend audio(assets);
    const AudioClip& tone = audio.loadClip("tone");
    std::vector<AudioBackend::SourceId> sources;
    // Twenty is more than the 8 channels SDL_mixer sets up by default. If two sources shared a
    // channel, the later play would cut off the earlier one and the count would fall short.
    for (int i = 0; i < 20; ++i) {
        sources.push_back(audio.openSource());
        audio.play(sources.back(), tone, true);
    }
    EXPECT_EQ(audio.channelsPlaying(), 20);
    for (const auto source : sources) EXPECT_TRUE(audio.isPlaying(source));
}

}  // namespace
}  // namespace mg
