#pragma once
#include <coroutine>
#include <utility>

namespace mg {

struct SequenceRun;

// A timed sequence: a C++20 coroutine that the engine resumes at the points its waits name.
//   co_await wait(2.0);          two seconds of game time (frozen while the time scale is 0)
//   co_await waitRealtime(4.5);  real time
//   co_await nextFrame();        the next frame's sequence pass
//   co_await endOfFrame();       after this frame is drawn
//   co_await OtherSequence();    runs another sequence to its end as one step
// A sequence does nothing until a component starts it (Component::startSequence), which
// makes that component its owner.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        SequenceRun* run = nullptr;            // the scheduler's entry, shared with nested steps
        std::coroutine_handle<> continuation;  // the sequence awaiting this one, if any

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const { throw; }
    };

    Sequence() = default;
    explicit Sequence(Handle h) : handle(h) {}
    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Sequence() { reset(); }

    // Frees the coroutine frame (and, through it, any nested step it awaits).
    void reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    bool valid() const { return static_cast<bool>(handle); }
    Handle raw() const { return handle; }

    // Awaiting a sequence from another runs it as a nested step.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle;
};

enum class WaitKind { GameTime, RealTime, NextFrame, EndOfFrame };

struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitAwaiter wait(double seconds) {
    return {WaitKind::GameTime, seconds};
}
inline WaitAwaiter waitRealtime(double seconds) {
    return {WaitKind::RealTime, seconds};
}
inline WaitAwaiter nextFrame() {
    return {WaitKind::NextFrame, 0.0};
}
inline WaitAwaiter endOfFrame() {
    return {WaitKind::EndOfFrame, 0.0};
}

}  // namespace mg
