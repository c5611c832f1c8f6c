/*
 * Offers physics queries as static calls, so that game code needs no world or system at hand.
 * Single results come back as an optional or a pointer, many as a vector made for that call.
 */
#pragma once
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RayHit.h"

namespace qe {

// Only declared here: code that looks inside a found collider has to include its header.
class Collider;
class PhysicsSystem;

// Physics queries on the current world, for game code: Physics::CastRay(from, {0, -1}, 0.5f, mask).
class Physics final {
public:
    static PhysicsSystem& System();

    static std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction, float maxDistance,
                                         const QueryFilter& filter = {});
    // Has no default for the layers, so a call without a last argument takes the filter version.
    static std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction, float maxDistance, LayerSet layers);
    static std::vector<RayHit> CastRayAll(Vec2 origin, Vec2 direction, float maxDistance,
                                          const QueryFilter& filter = {});
    // The angle comes after the filter, so a turned box needs a filter written out.
    static Collider* FindInBox(Vec2 center, Vec2 size, const QueryFilter& filter = {}, float degrees = 0);
    static std::vector<Collider*> FindAllInBox(Vec2 center, Vec2 size, const QueryFilter& filter = {},
                                               float degrees = 0);
    static Collider* FindInCircle(Vec2 center, float radius, const QueryFilter& filter = {});
    static Collider* FindInCircle(Vec2 center, float radius, LayerSet layers);
    static std::vector<Collider*> FindAllInCircle(Vec2 center, float radius, const QueryFilter& filter = {});
    static Collider* FindAtPoint(Vec2 point, const QueryFilter& filter = {});
};

}  // namespace qe
