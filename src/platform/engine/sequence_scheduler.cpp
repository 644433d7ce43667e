/*
 * Drives started sequences and repeating timers from two passes: resumeDue for time and next-frame
 * waits and for timers, resumeEndOfFrame for end-of-frame waits. SequenceRun::suspend records the
 * kind of wait, the wake time and the frame, and due() reads them back in later passes. A step or
 * a timer action may itself stop things, so entries are flagged and left in place until sweep() at
 * the end of a pass, which keeps the indexes of the loops valid.
 */
#include "platform/engine/sequence_scheduler.hpp"

#include <algorithm>

#include "platform/engine/clock.hpp"

namespace mg {

void SequenceRun::suspend(WaitKind waitKind, double seconds, std::coroutine_handle<> at) {
    kind = waitKind;
    // With nested sequences the wait belongs to the innermost one, so resuming must continue there
    // and not at the root.
    leaf = at;
    suspendedInFrame = scheduler->clock.frameCount();
    switch (waitKind) {
        case WaitKind::GameTime:
            wakeAt = scheduler->clock.gameTime() + seconds;
            break;
        case WaitKind::RealTime:
            wakeAt = scheduler->clock.realTime() + seconds;
            break;
        case WaitKind::NextFrame:
        case WaitKind::EndOfFrame:
            wakeAt = 0.0;
            break;
    }
}

SequenceScheduler::~SequenceScheduler() {
    clear();
}

void SequenceScheduler::clear() {
    for (auto& run : runs) run->root.reset();
    runs.clear();
    timers.clear();
}

void SequenceScheduler::start(Component& owner, Sequence sequence) {
    if (!sequence.valid()) return;
    auto run = std::make_unique<SequenceRun>();
    run->scheduler = this;
    run->owner = &owner;
    run->root = std::move(sequence);
    run->root.raw().promise().run = run.get();
    run->leaf = run->root.raw();
    SequenceRun& started = *run;
    // Listed before its first step, so that a stopOwnedBy call made during that step finds it. The
    // run lives on the heap, so the reference survives the vector growing.
    runs.push_back(std::move(run));
    resume(started);  // a sequence runs up to its first wait at once
}

void SequenceScheduler::resume(SequenceRun& run) {
    run.running = true;
    // A guard object, because an exception in the step leaves through this method; with running
    // still true, due() and sweep() would pass over the run from then on.
    struct ClearRunning {
        SequenceRun& run;
        ~ClearRunning() { run.running = false; }
    } clear{run};
    run.leaf.resume();
    // Freed only after the step has returned, since a coroutine must not be destroyed while it is
    // executing.
    if (run.finished || run.cancelled) run.root.reset();
}

void SequenceScheduler::stopOwnedBy(const Component& owner) {
    for (auto& run : runs) {
        if (run->owner != &owner || run->cancelled) continue;
        run->cancelled = true;
        // A sequence that stops itself is freed once its current step returns.
        if (!run->running) run->root.reset();
    }
    stopTimersOwnedBy(owner);
}

int SequenceScheduler::startRepeating(Component& owner, std::function<void()> action,
                                      double firstDelay, double interval) {
    const int id = nextTimerId++;
    timers.push_back(
        {id, &owner, std::move(action), clock.gameTime() + firstDelay, interval, false});
    return id;
}

void SequenceScheduler::stopRepeating(int timerId) {
    for (auto& timer : timers)
        if (timer.id == timerId) timer.stopped = true;
}

void SequenceScheduler::stopTimersOwnedBy(const Component& owner) {
    for (auto& timer : timers)
        if (timer.owner == &owner) timer.stopped = true;
}

bool SequenceScheduler::due(const SequenceRun& run, bool endOfFramePass) const {
    if (run.cancelled || run.finished || run.running) return false;
    // No frame check here: the pass visits each run once, so a sequence that waits for the end of
    // the frame again resumes in the next such pass.
    if (endOfFramePass) return run.kind == WaitKind::EndOfFrame;
    // Nothing resumes in the frame it started waiting in.
    if (run.kind == WaitKind::EndOfFrame || run.suspendedInFrame >= clock.frameCount())
        return false;
    switch (run.kind) {
        case WaitKind::GameTime:
            return Clock::reached(clock.gameTime(), run.wakeAt);
        case WaitKind::RealTime:
            return Clock::reached(clock.realTime(), run.wakeAt);
        default:
            return true;
    }
}

void SequenceScheduler::resumeDue() {
    // Sequences started while this pass runs wait for the next one.
    const std::size_t count = runs.size();
    for (std::size_t i = 0; i < count; ++i)
        if (due(*runs[i], false)) resume(*runs[i]);

    constexpr int MaxCatchUp = 8;  // a long stall fires a timer a few times, not hundreds
    const std::size_t timerCount = timers.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        for (int fired = 0; fired < MaxCatchUp; ++fired) {
            if (timers[i].stopped || !Clock::reached(clock.gameTime(), timers[i].nextAt)) break;
            // Stepping from the planned time keeps the rhythm: with interval 0.5, nextAt 10.0 and
            // the clock at 11.2 it fires three times and leaves 11.5. The floor makes a zero or
            // negative interval move forward too.
            timers[i].nextAt += std::max(timers[i].interval, 1e-6);
            auto action = timers[i].action;  // the action may add timers and move the vector
            action();
        }
    }
    sweep();
}

void SequenceScheduler::resumeEndOfFrame() {
    const std::size_t count = runs.size();
    for (std::size_t i = 0; i < count; ++i)
        if (due(*runs[i], true)) resume(*runs[i]);
    sweep();
}

void SequenceScheduler::sweep() {
    std::erase_if(runs, [](const auto& run) { return !run->running && !run->root.valid(); });
    std::erase_if(timers, [](const Timer& timer) { return timer.stopped; });
}

std::size_t SequenceScheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(runs.begin(), runs.end(), [](const auto& run) {
        return run->root.valid() && !run->cancelled && !run->finished;
    }));
}

}  // namespace mg
