#pragma once
#include "engine/Math.h"
#include "engine/physics/TileKind.h"

namespace qe {

class Collider;

// The result of a ray cast. For a tile the collider is the grid's TileCollider and the cell is filled in.
struct RayHit {
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;
    float fraction = 0;  // distance / the ray's length
    Collider* collider = nullptr;
    bool tile = false;
    int cellX = 0;
    int cellY = 0;
    TileKind cellKind = TileKind::Empty;
};

}  // namespace qe
