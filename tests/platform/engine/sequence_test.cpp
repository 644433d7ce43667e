/*
 * Runs coroutine sequences, repeating timers and an animator inside a real Engine and checks on
 * which frame they resume and when their frames are freed. Components start the sequences, the
 * test advances time by calling engine.frame with a fixed step, and the bodies note their progress
 * in a list of steps. A counter raised and lowered by a guard inside the coroutine shows whether
 * its frame still exists. Most waits are checked a frame before and a frame after they are due,
 * while the timing test demands the exact frame.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"

namespace mg {
namespace {

constexpr double Frame = 1.0 / 60.0;

// Counts live coroutine frames: a guard lives in each sequence body.
struct FrameGuard {
    explicit FrameGuard(int& liveCount) : live(liveCount) { ++live; }
    ~FrameGuard() { --live; }
    // Held by reference, so the counter must outlive the coroutine frame that the guard lives in.
    int& live;
};

class Runner : public Component {
public:
    int live = 0;
    std::vector<std::string> steps;

    // The wait is a parameter, so one body serves game time, real time, next frame and end of
    // frame. One step means it is still suspended, two that it has resumed.
    Sequence Waits(WaitAwaiter first) {
        FrameGuard guard(live);
        steps.push_back("begin");
        co_await first;
        steps.push_back("after");
    }
    // Carries no guard, so live counts Outer alone even while Inner is the one suspended.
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
        object().setActive(false);
        // Runs although the owner is already inactive: stopping takes hold at the next suspension,
        // and the step after that co_await is never reached.
        steps.push_back("still running this step");
        co_await nextFrame();
        steps.push_back("never");
    }
};

struct Fixture : ::testing::Test {
    Engine engine;
    // Declared after engine because members are initialised in order and this one is created
    // through it.
    Runner& runner = engine.createObject("runner").add<Runner>();
    void frames(int n, double dt = Frame) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
};

using Sequences = Fixture;

TEST_F(Sequences, RunToFirstWaitAtOnceThenResumeWhenDue) {
    runner.startSequence(runner.Waits(wait(0.5)));
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"begin"}));
    // 29 frames are about 0.483 s, short of the 0.5 s wait; two more make 0.517 s. Skipping the
    // check at frame 30 keeps rounding out of this test.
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
    // 120 frames are two seconds of real time, enough for the real-time wait of 1 s, while game
    // time gains nothing at scale zero.
    frames(120);
    EXPECT_EQ(runner.steps.size(), 1u);
    EXPECT_EQ(other.steps.size(), 2u);
    engine.clock().setTimeScale(1.0);
    // The game-time wait still needs its whole second after the freeze: 61 frames are about 1.017
    // s.
    frames(61);
    EXPECT_EQ(runner.steps.size(), 2u);
}

TEST_F(Sequences, NextFrameAndEndOfFrame) {
    runner.startSequence(runner.Waits(nextFrame()));
    Runner& late = engine.createObject("late").add<Runner>();
    late.startSequence(late.Waits(endOfFrame()));
    EXPECT_EQ(runner.steps.size(), 1u);
    engine.frame(Frame);
    EXPECT_EQ(runner.steps.size(), 2u);
    EXPECT_EQ(late.steps.size(), 2u);
}

TEST_F(Sequences, NestedSequenceRunsAsOneStep) {
    runner.startSequence(runner.Outer());
    frames(30);
    EXPECT_TRUE(runner.steps.empty());
    frames(31);
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_EQ(runner.live, 0);
}

TEST_F(Sequences, DeactivatingTheOwnerStopsAndFreesItsSequences) {
    runner.startSequence(runner.Waits(wait(1.0)));
    runner.startSequence(runner.Outer());
    EXPECT_EQ(runner.live, 2);
    runner.object().setActive(false);
    EXPECT_EQ(runner.live, 0);
    runner.object().setActive(true);
    // Two seconds would be ample for both waits, so the lone "begin" shows that activating the
    // object again does not revive stopped sequences.
    frames(120);
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"begin"}));
}

TEST_F(Sequences, OwnerIsTheStarterNotTheObjectWhoseMethodRuns) {
    Runner& target = engine.createObject("target").add<Runner>();
    // The body belongs to target, so live and steps change there, yet runner starts the sequence
    // and its deactivation is what frees it.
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
    // The component may be gone after the destroy, so the engine's own count is asked instead of
    // runner.live.
    EXPECT_EQ(engine.sequences().runningCount(), 0u);
}

TEST_F(Sequences, RepeatingTimerFiresOnScheduleAndStopsWithItsOwner) {
    int calls = 0;
    // First call after 0.5 s, then every 0.25 s. After 31 frames (0.517 s) one call is due; after
    // 61 (1.017 s) those at 0.5, 0.75 and 1.0 make three.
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

// Notes the frame on which each of its waits ended.
class Stopwatch : public Component {
public:
    int frame = 0;  // the frame under way, counted by the test
    Sequence EndOf(WaitAwaiter span, int* endedOn) {
        co_await span;
        *endedOn = frame;
    }
};

// Frame times never add up to round figures (sixty sixtieths of a second sum to a hair
// under one), yet a wait of N frames' worth of time ends on the Nth frame after it began:
// game time, real time and a repeating timer's first call, at 30, 60 and 120 frames a
// second, on a fresh clock and on one that has run for ten minutes.
TEST(SequenceTiming, WaitsOfWholeFramesEndOnTheirFrame) {
    constexpr int Lengths[] = {1, 15, 60, 61};
    constexpr int Kinds = 3;  // game time, real time, timer
    for (const int fps : {30, 60, 120}) {
        for (const int framesBefore : {0, 600 * fps}) {
            SCOPED_TRACE(std::to_string(fps) + " fps after " + std::to_string(framesBefore));
            Engine engine;
            auto& watch = engine.createObject("watch").add<Stopwatch>();
            const double frame = 1.0 / fps;
            for (int i = 0; i < framesBefore; ++i) engine.frame(frame);

            // Zero means not ended yet, which cannot be mistaken for a result because the frames
            // are counted from 1.
            int endedOn[std::size(Lengths)][Kinds] = {};
            for (std::size_t i = 0; i < std::size(Lengths); ++i) {
                const double span = Lengths[i] * frame;
                watch.startSequence(watch.EndOf(wait(span), &endedOn[i][0]));
                watch.startSequence(watch.EndOf(waitRealtime(span), &endedOn[i][1]));
                int* timerEnd = &endedOn[i][2];
                // The repeat interval of 1000 s lies far beyond the run, and the lambda keeps just
                // the first call's frame in any case.
                watch.startRepeating(
                    [&watch, timerEnd] {
                        if (*timerEnd == 0) *timerEnd = watch.frame;
                    },
                    span, 1000.0);
            }
            // Runs one frame past the longest wait, so a wait of 61 frames that ends late is
            // reported as 62 and not as 0.
            for (watch.frame = 1; watch.frame <= Lengths[std::size(Lengths) - 1] + 1; ++watch.frame)
                engine.frame(frame);

            for (std::size_t i = 0; i < std::size(Lengths); ++i) {
                SCOPED_TRACE(std::to_string(Lengths[i]) + " frames");
                EXPECT_EQ(endedOn[i][0], Lengths[i]) << "game time";
                EXPECT_EQ(endedOn[i][1], Lengths[i]) << "real time";
                EXPECT_EQ(endedOn[i][2], Lengths[i]) << "timer";
            }
        }
    }
}

TEST_F(Sequences, AnimatorCallsEventHandlerAfterClipLength) {
    auto& animator = runner.object().add<Animator>();
    int ended = 0;
    animator.addClip("Show", {"show", 1.5, {{"EndAnimation", -1.0}}});
    animator.setEventHandler("EndAnimation", [&] { ++ended; });
    frames(1);
    animator.setTrigger("Show");
    EXPECT_EQ(animator.currentClip(), "show");
    // The clip lasts 1.5 s, which is 90 frames: the handler must be silent after 89 and have run
    // once after 91.
    frames(89);
    EXPECT_EQ(ended, 0);
    frames(2);
    EXPECT_EQ(ended, 1);
    animator.setTrigger("Unknown");  // recorded, plays nothing
    EXPECT_EQ(animator.triggersSet().back(), "Unknown");
}

}  // namespace
}  // namespace mg
