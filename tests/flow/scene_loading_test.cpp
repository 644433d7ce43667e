/*
 * Checks the two ways from a menu to the mission: a loading panel that waits five seconds of game
 * time, and a fade object that sets an animator trigger after about 4.5 seconds of real time and
 * loads at the clip's end. The fixture builds both hidden, and each test shows what it needs and
 * steps frames to just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include "flow/level_changer.hpp"
#include "flow/loading_manager.hpp"
#include "frame_count.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/memory_preference_store.hpp"
#include "platform/prefs/prefs.hpp"

namespace mg {
namespace {

constexpr double Frame = 1.0 / 60.0;

// A scene with a loading panel (hidden) or a fade object, and an empty "Game" to go to.
class SceneLoading : public ::testing::Test {
protected:
    SceneLoading() {
        Prefs::bind(&store);
        engine.registerScene("Game", [](Engine&) {});
        engine.registerScene("Menu", [this](Engine& e) {
            SceneObject& panel = e.createObject("loadingPanel");
            // Hidden before the component is added, so the wait does not begin until a test shows
            // the panel.
            panel.setActive(false);
            panel.add<LoadingManager>();
            loadingPanel = &panel;

            SceneObject& fade = e.createObject("Fade");
            fade.setActive(false);
            animator = &fade.add<Animator>();
            animator->addClip(LevelChanger::FadeOutTrigger,
                              {"FadeOut", FadeSeconds, {{LevelChanger::FadeCompleteEvent}}});
            auto& changer = fade.add<LevelChanger>();
            changer._animator = animator;
            // The captured reference names the component itself, not the local variable, so it
            // stays valid after the builder returns, for as long as the fade object lives.
            animator->setEventHandler(LevelChanger::FadeCompleteEvent,
                                      [&changer] { changer.OnFadeComplete(); });
            fadeObject = &fade;
        });
        engine.loadScene("Menu");
        engine.frame(Frame);
    }
    // The body runs before the members are destroyed, so the store is unbound while it still
    // exists.
    ~SceneLoading() override { Prefs::bind(nullptr); }

    void runFor(double seconds) {
        // For example, 4.95 s is 297 frames and 0.1 s is 6.
        for (int i = 0, frames = framesIn(seconds, Frame); i < frames; ++i) engine.frame(Frame);
    }

    static constexpr double FadeSeconds = 1.0;
    MemoryPreferenceStore store;
    Engine engine;
    SceneObject* loadingPanel = nullptr;
    SceneObject* fadeObject = nullptr;
    Animator* animator = nullptr;
};

TEST_F(SceneLoading, ShowingTheLoadingPanelResetsDeathsAndLoadsTheMissionFiveSecondsLater) {
    store.setInt("Death", 3);
    loadingPanel->setActive(true);
    // No frame has run since the panel was shown, so the reset must happen within setActive
    // itself.
    EXPECT_EQ(store.getInt("Death"), 0);
    runFor(4.95);
    EXPECT_EQ(engine.activeScene(), "Menu");
    runFor(0.1);
    EXPECT_EQ(engine.activeScene(), "Game");
}

TEST_F(SceneLoading, HidingThePanelStopsTheLoadAndShowingItAgainStartsAfresh) {
    loadingPanel->setActive(true);
    runFor(4.0);
    loadingPanel->setActive(false);
    // The 4 s shown and 2 s hidden make 6 s, so a wait that ran on while hidden would have loaded
    // the mission by now.
    runFor(2.0);
    EXPECT_EQ(engine.activeScene(), "Menu");

    store.setInt("Death", 2);
    loadingPanel->setActive(true);
    EXPECT_EQ(store.getInt("Death"), 0);
    // Had the wait resumed from its earlier 4 s, the mission would load after one more second;
    // staying in the menu for 4.95 s shows a fresh start.
    runFor(4.95);
    EXPECT_EQ(engine.activeScene(), "Menu");
    runFor(0.1);
    EXPECT_EQ(engine.activeScene(), "Game");
}

// The load waits in game time, the fade in real time.
TEST_F(SceneLoading, AStoppedClockHoldsTheLoadButNotTheFadesTrigger) {
    engine.clock().setTimeScale(0.0);
    loadingPanel->setActive(true);
    fadeObject->setActive(true);
    // 4.45 s and then 0.1 s more fall on either side of the trigger at about 4.5 s.
    runFor(4.45);
    EXPECT_TRUE(animator->triggersSet().empty());
    runFor(0.1);
    ASSERT_EQ(animator->triggersSet().size(), 1u);
    EXPECT_EQ(animator->triggersSet().front(), "FadeOut");
    // The trigger is set, but with game time stopped neither the clip's end nor the panel's wait
    // is reached, however many frames run.
    runFor(20.0);
    EXPECT_EQ(engine.activeScene(), "Menu");
}

TEST_F(SceneLoading, TheFadeOutClipsEndLoadsTheMission) {
    fadeObject->setActive(true);
    runFor(4.55);
    EXPECT_EQ(animator->currentClip(), "FadeOut");
    EXPECT_EQ(engine.activeScene(), "Menu");
    // The clip starts at about 4.5 s and lasts 1 s, so 5.6 s in all is just past its end. The
    // panel stays hidden, so only the fade can have loaded the mission.
    runFor(FadeSeconds + 0.05);
    EXPECT_EQ(engine.activeScene(), "Game");
}

}  // namespace
}  // namespace mg
