/*
 * Forwards configuration and control to a tween's state, which is looked up by id on every call
 * rather than kept as a pointer. With a default handle or an ended tween the lookup finds nothing;
 * setters then change nothing and still return the handle for chaining.
 */
#include "engine/Tween.h"

#include <algorithm>

#include "engine/TweenSystem.h"

namespace qe {

TweenState* Tween::State() const { return _system ? _system->Find(_id) : nullptr; }

Tween& Tween::WithEase(Ease ease) {
    if (TweenState* s = State()) s->ease = ease;
    return *this;
}

Tween& Tween::WithDelay(float seconds) {
    if (TweenState* s = State(); s && !s->started) s->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::Loop(int times, LoopMode mode) {
    if (TweenState* s = State()) {
        // Any negative count means endless, and 0 is raised to one play.
        s->loops = times < 0 ? -1 : std::max(1, times);
        s->loopMode = mode;
    }
    return *this;
}

Tween& Tween::IgnoreTimeScale(bool ignore) {
    if (TweenState* s = State()) s->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::Relative() {
    // Once started, Begin has already settled the end value, so the flag would come too late.
    if (TweenState* s = State(); s && !s->started) s->relative = true;
    return *this;
}

Tween& Tween::WhenDone(std::function<void()> action) {
    if (TweenState* s = State()) s->onDone = std::move(action);
    return *this;
}

Tween& Tween::EachFrame(std::function<void()> action) {
    if (TweenState* s = State()) s->onFrame = std::move(action);
    return *this;
}

bool Tween::IsRunning() const { return _system && _system->IsRunning(_id); }

void Tween::Stop(bool finish) {
    if (_system) _system->Stop(_id, finish);
}

}  // namespace qe
