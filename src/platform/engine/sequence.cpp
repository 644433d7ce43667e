/*
 * Passes control directly between nested sequences: awaiting one starts it, and its end resumes
 * the parent. Only a sequence without a parent marks the run finished.
 */
#include "platform/engine/sequence.hpp"

#include "platform/engine/sequence_scheduler.hpp"

namespace mg {

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle finished) noexcept {
    auto& promise = finished.promise();
    if (promise.continuation) return promise.continuation;
    if (promise.run) promise.run->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
    auto& promise = handle.promise();
    // Sharing the run lets a wait inside the step suspend through the same scheduler entry.
    promise.run = parent.promise().run;
    promise.continuation = parent;
    return handle;
}

void WaitAwaiter::await_suspend(Sequence::Handle waiting) const noexcept {
    waiting.promise().run->suspend(kind, seconds, waiting);
}

}  // namespace mg
