#pragma once
#include <cstdint>
#include <functional>

#include "engine/Ease.h"

namespace qe {

class TweenSystem;
struct TweenState;

// Names a started tween. Ids are never reused, so a stale id simply reads as not running.
struct TweenId {
    uint32_t slot = 0;
    uint32_t serial = 0;  // 0: no tween
    explicit operator bool() const { return serial != 0; }
    bool operator==(const TweenId&) const = default;
};

// Restart jumps back to the start value at each new play; PingPong plays every other one backwards.
enum class LoopMode { Restart, PingPong };

// A handle to a started tween, for configuring it in the same statement that starts it:
//   Tweens::Scale(star, {1, 1, 1}, 0.3f).WithEase(Ease::OutBounce).WithDelay(0.1f).WhenDone(...);
// Once the tween has ended, every setter does nothing, so a kept handle can never touch a later tween.
class Tween final {
public:
    Tween() = default;
    Tween(TweenSystem& system, TweenId id) : _system(&system), _id(id) {}

    Tween& WithEase(Ease ease);
    // Seconds before the tween starts; its start value is read when the delay is over.
    Tween& WithDelay(float seconds);
    // Plays `times` times in all (-1: forever). The completion action runs once, after the last play.
    Tween& Loop(int times, LoopMode mode = LoopMode::Restart);
    // Advances with real frame time, so it runs while the game is paused (time scale 0).
    Tween& IgnoreTimeScale(bool ignore = true);
    // The end value is taken as an offset from the start value.
    Tween& Relative();
    // Runs once, after the final value has been applied. May start new tweens.
    Tween& WhenDone(std::function<void()> action);
    // Runs after every frame's value has been applied.
    Tween& EachFrame(std::function<void()> action);

    TweenId Id() const { return _id; }
    bool IsRunning() const;
    // Ends the tween; with finish, the final value is applied and the completion action runs.
    void Stop(bool finish = false);

private:
    TweenState* State() const;

    TweenSystem* _system = nullptr;
    TweenId _id;
};

}  // namespace qe
