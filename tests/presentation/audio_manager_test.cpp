/*
 * Checks that AudioManager sends clips and music to separate sources with separate volumes, and
 * that its builder leaves the right speakers in a scene. Each test makes an AudioFixture, builds a
 * manager into its engine with addAudioManager, calls the manager's methods and reads back what
 * the recording backend noted. Music appears in that record as plays that are not one-shots, clips
 * as one-shots. The order matters: the backend must be in the engine's services before the manager
 * is built, or nothing is recorded.
 */
#include "presentation/audio_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/scenes/audio_manager_object.hpp"
#include "platform/audio/null_audio_backend.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/sound_names.hpp"

namespace mg {
namespace {

constexpr double Frame = 1.0 / 60.0;

// An engine whose sounds are written down instead of heard.
struct AudioFixture {
    // Building a manager outside a scene load already starts its music, so the backend is hooked
    // up here, before a test can build one.
    AudioFixture() { engine.services().audio = &audio; }

    // Keeps the order of the calls, so the first element is the earliest play and back() the
    // latest.
    std::vector<NullAudioBackend::Play> plays(bool oneShots) const {
        std::vector<NullAudioBackend::Play> found;
        for (const auto& play : audio.plays())
            if (play.oneShot == oneShots) found.push_back(play);
        return found;
    }

    // Declared before the engine so that it is destroyed after it: the engine's services hold its
    // address.
    NullAudioBackend audio;
    Engine engine;
};

TEST(AudioManager, EffectsVolumeReachesEveryClipAndNotTheMusic) {
    struct Case {
        float music, effects;
    };
    // The two volumes differ in every case, so a mix-up shows: with 0.7 / 0.0, an effect recorded
    // at 0.7 would have taken the music's volume.
    const Case cases[] = {{0.7f, 0.0f}, {0.0f, 0.8f}, {1.0f, 0.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.music << " / " << c.effects);
        AudioFixture f;
        AudioManager& manager = addAudioManager(f.engine, sounds::musicMainMenu);
        manager.ChangeBackgroundVolume(c.music);
        manager.ChangeSoundFxVolume(c.effects);

        manager.ButtonClick();
        manager.LoginButtonClick();  // a voice line is an effect too
        const auto effects = f.plays(true);
        ASSERT_EQ(effects.size(), 2u);
        for (const auto& play : effects) EXPECT_FLOAT_EQ(play.volume, c.effects);

        EXPECT_FLOAT_EQ(manager.backgroundMusicSouce->volume(), c.music);
        // The start made while the manager was built came before the volume change. Playing again
        // adds a record with the new volume, which is why back() is read below.
        manager.backgroundMusicSouce->play();
        const auto music = f.plays(false);
        ASSERT_FALSE(music.empty());
        EXPECT_EQ(music.back().clip, sounds::musicMainMenu);
        EXPECT_FLOAT_EQ(music.back().volume, c.music);
    }
}

TEST(AudioManager, TwoClipsInOneFrameBothPlayOverTheMusic) {
    AudioFixture f;
    AudioManager& manager = addAudioManager(f.engine, sounds::musicLevelSelection);
    f.engine.frame(Frame);
    manager.LevelSelectButtonClick();
    manager.LetsGoButtonClick();
    f.engine.frame(Frame);

    const auto effects = f.plays(true);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].clip, sounds::levelSelectButtonClick);
    EXPECT_EQ(effects[1].clip, sounds::letsGo);
    EXPECT_EQ(effects[0].source, effects[1].source);
    // One-shots leave the source's own clip playing: the music goes on under them.
    EXPECT_TRUE(manager.backgroundMusicSouce->isPlaying());
    // A one-shot does not make its source count as playing, so isPlaying() cannot tell whether an
    // effect is still sounding.
    EXPECT_FALSE(manager.otherAudioSource->isPlaying());
}

TEST(AudioManager, EachSoundMethodPlaysItsOwnClipOnTheEffectsSource) {
    struct Case {
        void (AudioManager::*method)();
        std::string_view clip;
    };
    // A row pairs a method with its clip, so a new sound method is covered by adding one. The
    // names need not match: LoginButtonClick plays whatsYourName.
    const Case cases[] = {
        {&AudioManager::ButtonClick, sounds::buttonClick},
        {&AudioManager::BackButtonClick, sounds::backButtonClick},
        {&AudioManager::LoadoutButtonClick, sounds::loadoutButtonClick},
        {&AudioManager::StoreButtonClick, sounds::storeButtonClick},
        {&AudioManager::LevelSelectButtonClick, sounds::levelSelectButtonClick},
        {&AudioManager::PlayButtonClick, sounds::playButtonClick},
        {&AudioManager::LetsGoButtonClick, sounds::letsGo},
        {&AudioManager::SettingButtonClick, sounds::settingButtonClick},
        {&AudioManager::LoginButtonClick, sounds::whatsYourName},
        {&AudioManager::ThankYouClick, sounds::thankYou},
        {&AudioManager::WelcomeBackClick, sounds::welcomeBack},
        {&AudioManager::YoureWelcomeClick, sounds::youreWelcome},
    };
    AudioFixture f;
    AudioManager& manager = addAudioManager(f.engine, sounds::musicMainMenu);
    // Taken before the loop, because clearPlays() wipes the record of the music's start. at(0)
    // throws if no music was started, instead of reading past the end.
    const auto musicSource = f.plays(false).at(0).source;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        // With the record emptied for each row, the count of 1 below also catches a method that
        // plays a second clip.
        f.audio.clearPlays();
        (manager.*c.method)();
        ASSERT_EQ(f.audio.plays().size(), 1u);
        const auto& play = f.audio.plays().front();
        EXPECT_EQ(play.clip, c.clip);
        EXPECT_TRUE(play.oneShot);
        EXPECT_NE(play.source, musicSource);
    }
}

TEST(AudioManager, BuilderMakesTheNamedSpeakersAndStartsTheMusicLooping) {
    struct Case {
        bool inSceneLoad;
        std::string_view music;
    };
    const Case cases[] = {
        {true, sounds::musicMission}, {false, sounds::musicVictory}, {true, ""}, {false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inSceneLoad << " " << c.music);
        AudioFixture f;
        if (c.inSceneLoad) {
            // The scene function holds c by reference. That works because the scene is loaded and
            // its frame run in the same pass of the loop, and the engine ends with that pass.
            f.engine.registerScene("Scene", [&](Engine& e) { addAudioManager(e, c.music); });
            f.engine.loadScene("Scene");
        } else {
            addAudioManager(f.engine, c.music);
        }
        f.engine.frame(Frame);

        ASSERT_NE(f.engine.findPath("AudioManager/OtherAudio"), nullptr);
        const SceneObject* speaker = f.engine.findPath("AudioManager/BackgroundMusic");
        ASSERT_NE(speaker, nullptr);
        const auto music = f.plays(false);
        // Without a music name both speaker objects must still exist, as checked above, but no
        // music may start.
        if (c.music.empty()) {
            EXPECT_TRUE(music.empty());
            continue;
        }
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].clip, c.music);
        EXPECT_TRUE(music[0].loop);
        EXPECT_TRUE(speaker->get<AudioSource>()->isPlaying());
    }
}

TEST(AudioManager, FindReturnsTheManagerOfTheLoadedSceneOnly) {
    AudioFixture f;
    EXPECT_EQ(AudioManager::find(f.engine), nullptr);
    f.engine.registerScene("MainMenu",
                           [](Engine& e) { addAudioManager(e, sounds::musicMainMenu); });
    f.engine.registerScene("Boot", [](Engine& e) { e.createObject("Canvas"); });
    f.engine.registerScene("Game", [](Engine& e) { addAudioManager(e, sounds::musicMission); });

    struct Step {
        const char* scene;
        std::string_view music;  // of the manager found; empty for none
    };
    const Step steps[] = {
        {"MainMenu", sounds::musicMainMenu},
        {"Boot", ""},
        {"Game", sounds::musicMission},
        {"Game", sounds::musicMission},  // a reload brings a fresh one
    };
    // The open sources go 2, 0, 2, 2 over the four steps. The repeated "Game" would give 4 if a
    // reload left the old speakers open.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.scene);
        f.engine.loadScene(step.scene);
        f.engine.frame(Frame);
        AudioManager* found = AudioManager::find(f.engine);
        if (step.music.empty()) {
            EXPECT_EQ(found, nullptr);
            EXPECT_EQ(f.audio.openSourceCount(), 0);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->backgroundMusicSouce->clip->name(), step.music);
        found->ButtonClick();
        // The last scene's speakers were closed with it: only this manager's two are open.
        EXPECT_EQ(f.audio.openSourceCount(), 2);
    }
}

TEST(AudioManager, SilentWithoutASoundBackend) {
    AudioFixture f;
    // Removed before the manager is built, so its clips are looked up with no backend and stay
    // null. The calls below must then do nothing, without failing.
    f.engine.services().audio = nullptr;
    AudioManager& manager = addAudioManager(f.engine, sounds::musicMainMenu);
    f.engine.frame(Frame);
    EXPECT_EQ(manager.buttonClip, nullptr);
    manager.ChangeSoundFxVolume(0.5f);
    manager.ButtonClick();
    manager.YoureWelcomeClick();
    EXPECT_FALSE(manager.backgroundMusicSouce->isPlaying());
    // The fixture's backend is still alive, only detached, so an empty record shows that nothing
    // reached it by another way.
    EXPECT_TRUE(f.audio.plays().empty());
}

}  // namespace
}  // namespace mg
