#pragma once
#include <cstdint>

#include "engine/physics/Aabb.h"
#include "engine/physics/WorldShape.h"

namespace qe {

class Body;
class Collider;

// What one physics step knows about a collider: its shape in the world and the flags the tests need,
// copied once so that the solver and the pair search do not go back to the transforms.
struct ColliderProxy {
    // The fields every candidate test reads come first, in the same cache line as the shape's bounds.
    Collider* collider = nullptr;  // null once the collider has left; the slot stays until the next build
    Body* body = nullptr;
    Aabb area;  // what the broad phase holds: the bounds with a margin, and for a falling body its sweep
    uint32_t id = 0;
    int layer = 0;
    bool trigger = false;
    bool oneWay = false;
    WorldShape shape;
};

}  // namespace qe
