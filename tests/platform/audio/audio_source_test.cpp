/*
 * Checks an audio source that lives on an engine object and plays through whatever backend the
 * engine's services point to. The backend is the recording one, so a test changes the source, its
 * object or the scene and then reads the list of recorded plays and the count of open sources.
 * That list only grows within a test, so later checks count the earlier plays too.
 */
#include "platform/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/null_audio_backend.hpp"
#include "platform/engine/engine.hpp"

namespace mg {
namespace {

// An engine with one object carrying a source, wired to a recording backend.
struct SourceFixture {
    // Members are built before this body runs, so the source is already attached when the backend
    // is handed over; the tests need it to find the backend after that.
    SourceFixture() { engine.services().audio = &audio; }

    Engine engine;
    NullAudioBackend audio;
    SceneObject& object = engine.createObject("speaker");
    AudioSource& source = object.add<AudioSource>();
};

TEST(AudioSource, VolumeIsClampedAndHeard) {
    struct Case {
        float set, kept;
    };
    // Out-of-range values go to the nearer end. NaN compares false with both limits and would slip
    // through an ordinary clamp, so it has its own case and must be kept as 0.
    const Case cases[] = {{0.4f, 0.4f}, {-0.5f, 0.0f}, {3.0f, 1.0f}, {NAN, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        SourceFixture f;
        const AudioClip& click = f.audio.loadClip("button");
        f.source.setVolume(c.set);
        EXPECT_EQ(f.source.volume(), c.kept);
        f.source.playOneShot(click);
        f.source.playOneShot(click, 0.5f);
        ASSERT_EQ(f.audio.plays().size(), 2u);
        EXPECT_FLOAT_EQ(f.audio.plays()[0].volume, c.kept);
        // The scale of a one-shot multiplies the kept volume, not the one asked for: 3.0 is kept
        // as 1.0 and heard here at 0.5.
        EXPECT_FLOAT_EQ(f.audio.plays()[1].volume, c.kept * 0.5f);
    }
}

TEST(AudioSource, SilentWithoutBackendOrClip) {
    SourceFixture f;
    const AudioClip& click = f.audio.loadClip("button");
    f.source.play();  // no clip yet
    EXPECT_FALSE(f.source.isPlaying());

    f.engine.services().audio = nullptr;
    f.source.clip = &click;
    f.source.setVolume(0.5f);
    f.source.play();
    f.source.playOneShot(click);
    EXPECT_FALSE(f.source.isPlaying());
    f.source.stop();
    EXPECT_TRUE(f.audio.plays().empty());
}

TEST(AudioSource, PlaysItsClipAndStopsWhenDisabledOrDestroyed) {
    SourceFixture f;
    f.source.clip = &f.audio.loadClip("levelSelection");
    f.source.loop = true;
    f.source.play();
    ASSERT_TRUE(f.source.isPlaying());
    EXPECT_TRUE(f.audio.plays().back().loop);

    f.source.setEnabled(false);
    EXPECT_FALSE(f.source.isPlaying());
    f.source.play();  // a disabled source stays silent
    // Still only the play from before the source was disabled.
    EXPECT_EQ(f.audio.plays().size(), 1u);

    f.source.setEnabled(true);
    f.source.play();
    f.object.setActive(false);
    EXPECT_FALSE(f.source.isPlaying());

    f.object.setActive(true);
    f.source.play();
    f.engine.destroy(f.object);
    // The count is read after a whole frame, so a destruction put off until the frame runs is done
    // by then.
    f.engine.frame(1.0 / 60.0);
    EXPECT_EQ(f.audio.openSourceCount(), 0);
}

TEST(AudioSource, PlayOnEnableStartsTheSceneMusic) {
    Engine engine;
    NullAudioBackend audio;
    engine.services().audio = &audio;
    engine.registerScene("Menu", [&audio](Engine& e) {
        auto& music = e.createObject("music").add<AudioSource>();
        music.clip = &audio.loadClip("mainMenu");
        music.playOnEnable = true;
        // Set after the flag, yet heard in the first play, so playback must not start while the
        // scene is still being built.
        music.setVolume(0.3f);
    });
    engine.loadScene("Menu");
    engine.frame(1.0 / 60.0);
    ASSERT_EQ(audio.plays().size(), 1u);
    EXPECT_EQ(audio.plays()[0].clip, "mainMenu");
    EXPECT_FLOAT_EQ(audio.plays()[0].volume, 0.3f);

    // A reload replaces the source: the old one is closed, the new one plays afresh.
    engine.reloadActiveScene();
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(audio.plays().size(), 2u);
    EXPECT_EQ(audio.openSourceCount(), 1);
}

}  // namespace
}  // namespace mg
