#pragma once
#include "engine/Math.h"

namespace qe {

class Body;
class Collider;
class SceneObject;

// A contact between two solid colliders as seen by one of them: `self` is the collider of the object
// receiving the call, `other` the one it touches.
struct Collision {
    Collider* self = nullptr;
    Collider* other = nullptr;
    Vec2 normal{};            // points from other toward self: the way self was pushed out
    Vec2 point{};             // roughly the middle of the touching area
    Vec2 relativeVelocity{};  // self's velocity minus other's

    SceneObject& OtherObject() const;
    Body* OtherBody() const;
    bool WithTiles() const;
};

}  // namespace qe
