/*
 * Turns frame time into an eased value and writes it to a transform, a colour or a setter. Advance
 * counts down the delay, lets Begin capture the start values once, then converts time into plays
 * and progress for Apply, which blends from and to and passes the result to Write. ApplyEnd uses
 * the same path to jump to the final value. Neither sets ended or runs onDone; the caller does
 * that from the result.
 */
#include "engine/TweenState.h"

#include <algorithm>

#include "engine/Colored.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace qe {
namespace {
// Frame times are floats summed into doubles; this keeps 60 frames of 1/60 s equal to one second.
constexpr double kEpsilon = 1e-6;

TweenState::Channels Of(Vec3 v) { return {v.x, v.y, v.z, 0}; }
TweenState::Channels Of(float v) { return {v, 0, 0, 0}; }

}  // namespace

// A missing token counts as alive, so an untied value tween is never lost.
bool TweenState::TargetAlive() const { return (!life || life->alive) && (!coloredLife || coloredLife->alive); }

bool TweenState::Targets(const SceneObject& target) const { return object == &target && life && life->alive; }

TweenState::Step TweenState::Advance(float dt) {
    if (!TargetAlive()) return Step::Lost;
    double step = dt;
    if (!started) {
        delay -= step;
        if (delay > kEpsilon) return Step::Waiting;
        // Time left over from the delay goes into the first play: a delay of 0.02 s at 1/60 s per
        // frame waits one frame, then starts about 0.013 s in.
        step = std::max(0.0, -delay);
        started = true;
        if (!Begin()) return Step::Lost;
    }
    if (duration <= 0.0f) {
        // A zero-length play takes one frame, so an endless one cannot spin inside a frame.
        ++played;
        Apply(1.0f, Backwards(played - 1));
        return loops >= 0 && played >= loops ? Step::Finished : Step::Applied;
    }
    elapsed += step;
    // One step can span several plays: 0.05 s with a duration of 0.02 s completes two and leaves
    // 0.01 s in the third.
    while (elapsed + kEpsilon >= duration) {
        ++played;
        if (loops >= 0 && played >= loops) {
            Apply(1.0f, Backwards(played - 1));
            return Step::Finished;
        }
        // The epsilon can end a play slightly early, which would otherwise leave elapsed below
        // zero.
        elapsed = std::max(0.0, elapsed - duration);
    }
    Apply(static_cast<float>(elapsed / duration), Backwards(played));
    return Step::Applied;
}

bool TweenState::ApplyEnd() {
    if (!TargetAlive()) return false;
    if (!started) {
        started = true;
        if (!Begin()) return false;
    }
    // Play indices start at 0: of four PingPong plays the last has index 3 and runs backwards, so
    // the tween finishes at its start. An endless tween finishes the play it is in.
    const int last = loops >= 0 ? loops - 1 : played;
    Apply(1.0f, Backwards(last));
    return true;
}

bool TweenState::Begin() {
    if (kind == TweenKind::Alpha || kind == TweenKind::Tint) {
        if (!FindColored()) return false;
        const Color c = colored->GetColor();
        from = kind == TweenKind::Alpha ? Of(c.a) : Channels{c.r, c.g, c.b, c.a};
    } else if (kind != TweenKind::Value) {
        from = ReadTransform();
    }
    // Makes the end value absolute: a start of 3 and an offset of 2 give 5. A second run would add
    // the start again, so callers guard Begin with started.
    if (relative)
        for (size_t i = 0; i < to.size(); ++i) to[i] += from[i];
    return true;
}

TweenState::Channels TweenState::ReadTransform() const {
    const Transform& t = object->GetTransform();
    switch (kind) {
        case TweenKind::Position:
            return Of(t.Position());
        case TweenKind::LocalPosition:
            return Of(t.pos);
        case TweenKind::PositionX:
            return Of(t.Position().x);
        case TweenKind::PositionY:
            return Of(t.Position().y);
        case TweenKind::LocalX:
            return Of(t.pos.x);
        case TweenKind::LocalY:
            return Of(t.pos.y);
        case TweenKind::Scale:
            return Of(t.scale);
        case TweenKind::Rotation:
            // Degrees are blended as plain numbers without wrapping, so going from 350 to 10 turns
            // back through 340 degrees.
            return Of(t.Rotation());
        default:
            return {};
    }
}

bool TweenState::FindColored() {
    if (colored) return true;
    if (auto* found = object->Get<Colored>()) {
        colored = found;
        coloredLife = dynamic_cast<Component&>(*found).Life();
        return true;
    }
    Log::Warning("A colour tween on '" + object->Name() + "' found nothing coloured to drive");
    return false;
}

void TweenState::Apply(float progress, bool backwards) {
    // Mirroring the progress before easing makes a backward play retrace the forward curve.
    const float e = Evaluate(ease, backwards ? 1.0f - progress : progress);
    Channels value;
    for (size_t i = 0; i < value.size(); ++i) value[i] = from[i] + (to[i] - from[i]) * e;
    Write(value);
}

void TweenState::Write(const Channels& v) {
    switch (kind) {
        case TweenKind::Alpha:
            // The current colour is read again for each write, so changes made to red, green and
            // blue during a fade survive.
            colored->SetColor(colored->GetColor().WithAlpha(v[0]));
            return;
        case TweenKind::Tint:
            colored->SetColor({v[0], v[1], v[2], v[3]});
            return;
        case TweenKind::Value:
            if (setter) setter(v[0]);
            return;
        default:
            WriteTransform(v);
    }
}

void TweenState::WriteTransform(const Channels& v) {
    Transform& t = object->GetTransform();
    const Vec3 vector{v[0], v[1], v[2]};
    switch (kind) {
        case TweenKind::Position:
            t.SetPosition(vector);
            break;
        case TweenKind::LocalPosition:
            t.pos = vector;
            break;
        case TweenKind::PositionX:
            // Reading y and z afresh lets an X and a Y tween run together without undoing each
            // other.
            t.SetPosition({v[0], t.Position().y, t.Position().z});
            break;
        case TweenKind::PositionY:
            t.SetPosition({t.Position().x, v[0], t.Position().z});
            break;
        case TweenKind::LocalX:
            t.pos.x = v[0];
            break;
        case TweenKind::LocalY:
            t.pos.y = v[0];
            break;
        case TweenKind::Scale:
            t.scale = vector;
            break;
        case TweenKind::Rotation:
            t.SetRotation(v[0]);
            break;
        default:
            break;
    }
}

void TweenState::Clear() {
    // The serial survives and ended stays true, so a stale id still finds nothing while the slot
    // is free.
    const uint32_t keepSerial = serial;
    *this = TweenState{};
    serial = keepSerial;
    ended = true;
}

}  // namespace qe
