#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace qe {

struct RoutineTask;

// A resumable routine: a coroutine owned by a component and resumed by the world once per frame.
//   Routine Door::Open() { co_await Wait(0.5f); ... }
// Always a member function of its component, never a capturing lambda.
class [[nodiscard]] Routine final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        RoutineTask* task = nullptr;
        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    // Awaiting a routine inside another runs it to its end as one step of the outer one.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(_handle, {}); }
    bool Valid() const { return static_cast<bool>(_handle); }
    NestedAwaiter operator co_await() && noexcept { return {Release()}; }

private:
    explicit Routine(Handle h) : _handle(h) {}
    Handle _handle;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, Scaled, Realtime, Until, While, EndOfFrame };
    Kind kind = Kind::NextFrame;
    double seconds = 0;   // for Scaled and Realtime
    double deadline = 0;  // filled in when the routine suspends
    uint64_t frame = 0;   // frame in which it suspended
    std::function<bool()> predicate;
};

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Seconds of scaled game time; a time scale of 0.5 makes Wait(1) last two real seconds.
WaitAwaiter Wait(float seconds);
// Seconds of real time, whatever the time scale.
WaitAwaiter WaitRealtime(float seconds);
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter WaitWhile(std::function<bool()> predicate);
WaitAwaiter NextFrame();
// Resumes after every update of this frame, before destruction and the store commit.
WaitAwaiter EndOfFrame();

// Names a started routine so that it can be stopped.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace qe
