/*
 * Checks the backend that plays no sound but logs each play with its clip, loop flag and resulting
 * volume. Sources are opened, given a volume and played by id; the log and the playing state of a
 * source are separate, and closing a source frees its id for the next one.
 */
#include "platform/audio/null_audio_backend.hpp"

#include <gtest/gtest.h>

namespace mg {
namespace {

TEST(NullAudioBackend, RecordsEveryPlayWithItsHeardVolume) {
    NullAudioBackend audio;
    const AudioClip& music = audio.loadClip("mainMenu");
    const AudioClip& click = audio.loadClip("button");
    // Loading a name again gives the same object, so references to a clip can be compared and
    // kept.
    EXPECT_EQ(&audio.loadClip("button"), &click);

    const auto musicSource = audio.openSource();
    const auto effects = audio.openSource();
    audio.setVolume(musicSource, 0.25f);
    audio.setVolume(effects, 0.5f);
    audio.play(musicSource, music, true);
    // Two one-shots in one frame overlap each other and the music.
    audio.playOneShot(effects, click, 1.0f);
    audio.playOneShot(effects, click, 0.5f);

    ASSERT_EQ(audio.plays().size(), 3u);
    const auto& p = audio.plays();
    EXPECT_EQ(p[0].clip, "mainMenu");
    EXPECT_FALSE(p[0].oneShot);
    EXPECT_TRUE(p[0].loop);
    EXPECT_FLOAT_EQ(p[0].volume, 0.25f);
    EXPECT_TRUE(p[1].oneShot);
    EXPECT_FLOAT_EQ(p[1].volume, 0.5f);
    // Source volume times one-shot scale: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(p[2].volume, 0.25f);
    EXPECT_TRUE(audio.isPlaying(musicSource));
    EXPECT_FALSE(audio.isPlaying(effects));  // one-shots are not the source's own clip
    EXPECT_TRUE(audio.played("button"));
    EXPECT_FALSE(audio.played("letsGo"));

    audio.clearPlays();
    EXPECT_FALSE(audio.played("button"));
    // Clearing empties the log only; the looping music plays on.
    EXPECT_TRUE(audio.isPlaying(musicSource));
}

TEST(NullAudioBackend, ClosedAndUnknownSourcesAreIgnored) {
    NullAudioBackend audio;
    const AudioClip& clip = audio.loadClip("thankYou");
    const auto source = audio.openSource();
    audio.play(source, clip, false);
    audio.closeSource(source);
    EXPECT_EQ(audio.openSourceCount(), 0);
    EXPECT_FALSE(audio.isPlaying(source));
    // One id that was closed, one that stands for no source and one that was never handed out.
    for (const auto id : {source, AudioBackend::NoSource, 42}) {
        audio.play(id, clip, false);
        audio.playOneShot(id, clip, 1.0f);
        audio.setVolume(id, 1.0f);
        audio.stop(id);
    }
    // The one entry is the play made before the source was closed.
    EXPECT_EQ(audio.plays().size(), 1u);
    EXPECT_EQ(audio.openSource(), source);  // the freed slot is reused
}

}  // namespace
}  // namespace mg
