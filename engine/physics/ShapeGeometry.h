#pragma once
#include "engine/Math.h"
#include "engine/physics/WorldShape.h"

namespace qe {

// Signed distance between two shapes along their best separating axis: negative when they overlap
// (then its size is the smallest push that parts them). `normal` points from a toward b.
float Separation(const WorldShape& a, const WorldShape& b, Vec2& normal);

// The same for two unrotated boxes, without building shapes.
float BoxSeparation(const Aabb& a, const Aabb& b, Vec2& normal);

bool ShapeContains(const WorldShape& shape, Vec2 point);

struct ShapeRayHit {
    float distance = 0;
    Vec2 normal{};
};

// `direction` is a unit vector. A ray that starts inside the shape reports `startsInside` and no hit.
bool CastRayAtShape(const WorldShape& shape, Vec2 origin, Vec2 direction, float maxDistance, ShapeRayHit& hit,
                    bool& startsInside);

}  // namespace qe
