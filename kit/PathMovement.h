#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace kit {

enum class CycleOptions { BackAndForth, Loop, OnlyOnce };

// Moves its object along waypoints (relative to where it starts) at a steady speed. It moves in the fixed
// step, before physics and before any character, so riders and rays see this frame's position.
class PathMovement : public qe::Component {
public:
    std::vector<qe::Vec2> PathElements;  // the first is usually (0, 0): the start
    float MovementSpeed = 2;
    CycleOptions cycleOption = CycleOptions::BackAndForth;
    bool canMove = true;

    qe::Vec2 FrameDelta() const { return _frameDelta; }
    qe::Vec2 CurrentSpeed() const { return _speed; }
    qe::Vec2 Origin() const { return _origin; }
    int NextIndex() const { return _next; }
    // Waypoint i in world units.
    qe::Vec2 PointAt(int i) const { return _origin + PathElements[static_cast<size_t>(i)]; }

    void OnStart() override;
    void OnFixedStep() override;
    void OnDisable() override;

protected:
    void Advance();

    qe::Vec2 _origin{};
    qe::Vec2 _frameDelta{};
    qe::Vec2 _speed{};
    int _next = 1;
    int _direction = 1;
    bool _finished = false;
};

}  // namespace kit
