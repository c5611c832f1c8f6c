/*
 * Moves an object by spending a distance budget on its waypoints in each fixed step, with the
 * cycle option choosing the next one. OnStart must run first, as it fixes the origin that the
 * waypoints are added to. The step's displacement and speed are kept for others to read, and are
 * zero when it stands still.
 */
#include "kit/PathMovement.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace kit {

void PathMovement::OnStart() {
    _origin = GetTransform().Position().XY();
    if (!PathElements.empty()) {
        const qe::Vec2 start = PointAt(0);
        GetTransform().SetPosition({start.x, start.y, GetTransform().Position().z});
    }
    _next = PathElements.size() > 1 ? 1 : 0;
}

void PathMovement::OnDisable() {
    // Otherwise a disabled object would go on reporting its last motion.
    _frameDelta = {};
    _speed = {};
}

void PathMovement::OnFixedStep() {
    _frameDelta = {};
    _speed = {};
    const float dt = qe::Time::Step();
    if (!canMove || _finished || PathElements.size() < 2 || dt <= 0) return;
    const qe::Vec3 before = GetTransform().Position();
    float budget = MovementSpeed * dt;
    qe::Vec2 p = before.XY();
    // A fast platform may pass several waypoints in one frame.
    for (int guard = 0; guard < 8 && budget > 0 && !_finished; ++guard) {
        // Waypoints at the same spot use up no budget, so the loop's cap of 8 is what ends it
        // then.
        const qe::Vec2 target = PointAt(_next);
        const qe::Vec2 to = target - p;
        const float distance = to.Length();
        if (distance > budget) {
            p += to * (budget / distance);
            budget = 0;
        } else {
            // Snaps to the waypoint and carries the rest over: a budget of 0.5 with the point 0.2
            // away leaves 0.3 for the next stretch.
            p = target;
            budget -= distance;
            Advance();
        }
    }
    GetTransform().SetPosition({p.x, p.y, before.z});
    _frameDelta = p - before.XY();
    _speed = _frameDelta / dt;
}

void PathMovement::Advance() {
    const int last = static_cast<int>(PathElements.size()) - 1;
    switch (cycleOption) {
        case CycleOptions::Loop:
            _next = _next == last ? 0 : _next + 1;
            break;
        case CycleOptions::OnlyOnce:
            if (_next == last)
                _finished = true;
            else
                ++_next;
            break;
        case CycleOptions::BackAndForth:
            // Three waypoints are visited as 1, 2, 1, 0, 1, with the direction turning at either
            // end.
            if (_next + _direction > last || _next + _direction < 0) _direction = -_direction;
            _next += _direction;
            break;
    }
}

}  // namespace kit
