/*
 * Moves control between coroutine frames and the task that tracks them. Awaiting a routine pushes
 * its frame onto the task's stack and runs it at once; on finishing, the frame pops itself and
 * control returns to the awaiting one. A timed or conditional wait instead stores its terms in the
 * task, where the scheduler checks them.
 */
#include "engine/Routine.h"

#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

namespace qe {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(o._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    // Only a frame never given away is destroyed here; Release leaves the handle empty.
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // Everything needed later is copied out first, because destroying the frame takes the promise
    // with it.
    auto& promise = h.promise();
    RoutineTask* task = promise.task;
    const std::coroutine_handle<> next = promise.continuation;
    // Popped before it is destroyed, so the scheduler cannot destroy the same frame again.
    if (task && !task->stack.empty() && task->stack.back() == h) task->stack.pop_back();
    h.destroy();
    if (next) return next;
    // Reached only by the outermost routine; a nested one has resumed its parent instead.
    if (task) task->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    child.promise().continuation = parent;
    child.promise().task = task;
    // The scheduler resumes the top of the stack, so the child must be there before it can wait.
    if (task) task->stack.push_back(child);
    return child;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    const GameTime& t = task->scheduler->Time();
    // Recorded so that the routine cannot resume within the frame in which it suspended.
    wait.frame = t.frameCount;
    // Wait(0.5f) begun at scaled time 2.0 gets the deadline 2.5.
    if (wait.kind == RoutineWait::Kind::Scaled) wait.deadline = t.time + wait.seconds;
    if (wait.kind == RoutineWait::Kind::Realtime) wait.deadline = t.realTime + wait.seconds;
    task->wait = std::move(wait);
}

WaitAwaiter Wait(float seconds) { return {{RoutineWait::Kind::Scaled, seconds}}; }
WaitAwaiter WaitRealtime(float seconds) { return {{RoutineWait::Kind::Realtime, seconds}}; }
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {{RoutineWait::Kind::Until, 0, 0, 0, std::move(predicate)}};
}
WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return {{RoutineWait::Kind::While, 0, 0, 0, std::move(predicate)}};
}
WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame}}; }
WaitAwaiter EndOfFrame() { return {{RoutineWait::Kind::EndOfFrame}}; }

}  // namespace qe
