/*
 * Runs coroutine sequences, repeating timers and animator events through engine frames, checking
 * when each one continues and that its memory goes when it ends. A Runner method makes a sequence
 * and startSequence gives it to the component that calls it; the body runs to its first wait at
 * once, and later frames resume it when the wait is over. Deactivating or destroying the owner
 * ends what it started. The live count shows whether coroutine frames were freed, and the steps
 * list shows how far the bodies got.
 */
#include <gtest/gtest.h>

#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"

namespace mg {
namespace {

// Sums of this step are inexact, so timed checks stay a frame clear of the due time on both sides:
// a 0.5 s wait is due at 30 frames and is checked after 29 and after 31.
constexpr double Frame = 1.0 / 60.0;

// Counts live coroutine frames: a guard lives in each sequence body.
struct FrameGuard {
    // The guard is a local of the coroutine, so it is destroyed when the body finishes and also
    // when a suspended coroutine is destroyed.
    explicit FrameGuard(int& liveCount) : live(liveCount) { ++live; }
    ~FrameGuard() { --live; }
    int& live;
};

class Runner : public Component {
public:
    int live = 0;
    std::vector<std::string> steps;

    // The awaiter is taken by value, so it lives in the coroutine frame across the suspension.
    Sequence Waits(WaitAwaiter first) {
        FrameGuard guard(live);
        steps.push_back("begin");
        co_await first;
        steps.push_back("after");
    }
    // Has no guard, so a running Outer counts as one in live, not two.
    Sequence Inner() {
        co_await wait(1.0);
        steps.push_back("inner");
    }
    Sequence Outer() {
        FrameGuard guard(live);
        co_await Inner();
        steps.push_back("outer");
    }
    Sequence DeactivateSelf() {
        FrameGuard guard(live);
        co_await nextFrame();
        // Stops this very sequence while its body is running. The frame has to outlive the rest of
        // the step, up to the next co_await, where the sequence ends.
        object().setActive(false);
        steps.push_back("still running this step");
        co_await nextFrame();
        steps.push_back("never");
    }
};

struct Fixture : ::testing::Test {
    Engine engine;
    // Built from engine, so engine must stay declared above it.
    Runner& runner = engine.createObject("runner").add<Runner>();
    void frames(int n, double dt = Frame) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
};

using Sequences = Fixture;

TEST_F(Sequences, RunToFirstWaitAtOnceThenResumeWhenDue) {
    runner.startSequence(runner.Waits(wait(0.5)));
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"begin"}));
    frames(29);
    EXPECT_EQ(runner.steps.size(), 1u);
    frames(2);
    EXPECT_EQ(runner.steps.size(), 2u);
    EXPECT_EQ(runner.live, 0) << "a finished sequence frees its frame";
}

TEST_F(Sequences, GameTimeWaitFreezesAtTimeScaleZeroRealTimeWaitDoesNot) {
    Runner& other = engine.createObject("other").add<Runner>();
    runner.startSequence(runner.Waits(wait(1.0)));
    other.startSequence(other.Waits(waitRealtime(1.0)));
    engine.clock().setTimeScale(0.0);
    // Two seconds of real time but none of game time, so only the real-time wait of 1 s is over.
    frames(120);
    EXPECT_EQ(runner.steps.size(), 1u);
    EXPECT_EQ(other.steps.size(), 2u);
    engine.clock().setTimeScale(1.0);
    // The game-time wait still needs its whole second, 60 frames, because nothing was counted
    // while frozen.
    frames(61);
    EXPECT_EQ(runner.steps.size(), 2u);
}

TEST_F(Sequences, NextFrameAndEndOfFrame) {
    runner.startSequence(runner.Waits(nextFrame()));
    Runner& late = engine.createObject("late").add<Runner>();
    late.startSequence(late.Waits(endOfFrame()));
    EXPECT_EQ(runner.steps.size(), 1u);
    // One frame satisfies both waits: the end awaited by the second runner is the end of this same
    // frame.
    engine.frame(Frame);
    EXPECT_EQ(runner.steps.size(), 2u);
    EXPECT_EQ(late.steps.size(), 2u);
}

TEST_F(Sequences, NestedSequenceRunsAsOneStep) {
    runner.startSequence(runner.Outer());
    frames(30);
    EXPECT_TRUE(runner.steps.empty());
    frames(31);
    // When Inner ends, Outer goes on without a further start or wait of its own.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_EQ(runner.live, 0);
}

TEST_F(Sequences, DeactivatingTheOwnerStopsAndFreesItsSequences) {
    runner.startSequence(runner.Waits(wait(1.0)));
    runner.startSequence(runner.Outer());
    EXPECT_EQ(runner.live, 2);
    runner.object().setActive(false);
    // No frame runs in between: the deactivation itself frees both coroutine frames.
    EXPECT_EQ(runner.live, 0);
    runner.object().setActive(true);
    // Two seconds, well past both waits, show that activating the object again doesn't revive
    // them.
    frames(120);
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"begin"}));
}

TEST_F(Sequences, OwnerIsTheStarterNotTheObjectWhoseMethodRuns) {
    Runner& target = engine.createObject("target").add<Runner>();
    // The body uses target's steps and live, but runner started the sequence and so decides how
    // long it lasts.
    runner.startSequence(target.Waits(wait(1.0)));
    target.object().setActive(false);
    EXPECT_EQ(target.live, 1) << "the target object does not own it";
    runner.object().setActive(false);
    EXPECT_EQ(target.live, 0);
}

TEST_F(Sequences, ASequenceThatDeactivatesItsOwnObjectEndsAfterItsStep) {
    runner.startSequence(runner.DeactivateSelf());
    frames(3);
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"still running this step"}));
    EXPECT_EQ(runner.live, 0);
}

TEST_F(Sequences, StopAllAndDestroyFreeFrames) {
    runner.startSequence(runner.Waits(wait(1.0)));
    runner.stopAllSequences();
    EXPECT_EQ(runner.live, 0);
    runner.startSequence(runner.Waits(wait(1.0)));
    engine.destroy(runner.object());
    engine.frame(Frame);
    // The runner is gone after this frame, so its live count can't be read; the engine's own count
    // is used instead.
    EXPECT_EQ(engine.sequences().runningCount(), 0u);
}

TEST_F(Sequences, RepeatingTimerFiresOnScheduleAndStopsWithItsOwner) {
    int calls = 0;
    // First delay, then period: calls are due at 0.5, 0.75 and 1.0 s, hence one after 31 frames
    // and three after 61.
    const int id = runner.startRepeating([&] { ++calls; }, 0.5, 0.25);
    frames(29);
    EXPECT_EQ(calls, 0);
    frames(2);
    EXPECT_EQ(calls, 1);
    frames(30);
    EXPECT_EQ(calls, 3);
    runner.object().setActive(false);
    runner.object().setActive(true);
    frames(60);
    EXPECT_EQ(calls, 3);
    runner.stopRepeating(id);  // stopping a stopped timer is harmless
}

TEST_F(Sequences, AnimatorCallsEventHandlerAfterClipLength) {
    auto& animator = runner.object().add<Animator>();
    int ended = 0;
    // An event time of -1.0 puts the event at the end of the 1.5 s clip: 90 frames, checked after
    // 89 and 91.
    animator.addClip("Show", {"show", 1.5, {{"EndAnimation", -1.0}}});
    animator.setEventHandler("EndAnimation", [&] { ++ended; });
    frames(1);
    animator.setTrigger("Show");
    EXPECT_EQ(animator.currentClip(), "show");
    frames(89);
    EXPECT_EQ(ended, 0);
    frames(2);
    EXPECT_EQ(ended, 1);
    animator.setTrigger("Unknown");  // recorded, plays nothing
    EXPECT_EQ(animator.triggersSet().back(), "Unknown");
}

}  // namespace
}  // namespace mg
