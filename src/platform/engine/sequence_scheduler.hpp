#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/sequence.hpp"

namespace mg {

class Clock;
class Component;
class SceneObject;

// One started sequence: its owner, its root frame and where it waits.
struct SequenceRun {
    class SequenceScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    Sequence root;
    std::coroutine_handle<> leaf;  // the innermost frame to resume
    WaitKind kind = WaitKind::NextFrame;
    double wakeAt = 0.0;
    std::uint64_t suspendedInFrame = 0;
    bool running = false;
    bool cancelled = false;
    bool finished = false;

    void suspend(WaitKind waitKind, double seconds, std::coroutine_handle<> at);
};

// Keeps the running sequences and repeating timers and resumes them when due.
class SequenceScheduler {
public:
    explicit SequenceScheduler(const Clock& gameClock) : clock(gameClock) {}
    ~SequenceScheduler();

    void start(Component& owner, Sequence sequence);
    void stopOwnedBy(const Component& owner);
    int startRepeating(Component& owner, std::function<void()> action, double firstDelay,
                       double interval);
    void stopRepeating(int timerId);
    void stopTimersOwnedBy(const Component& owner);

    // The frame's pass: sequences waiting on time or the next frame, then due timers.
    void resumeDue();
    // After drawing: sequences waiting for the end of the frame.
    void resumeEndOfFrame();

    std::size_t runningCount() const;
    void clear();  // stops and frees everything

private:
    friend struct SequenceRun;
    struct Timer {
        int id;
        Component* owner;
        std::function<void()> action;
        double nextAt;
        double interval;
        bool stopped = false;
    };

    bool due(const SequenceRun& run, bool endOfFramePass) const;
    void resume(SequenceRun& run);
    void sweep();

    const Clock& clock;
    std::vector<std::unique_ptr<SequenceRun>> runs;
    std::vector<Timer> timers;
    int nextTimerId = 1;
};

}  // namespace mg
