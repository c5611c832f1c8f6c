#pragma once
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/WorldShape.h"

namespace qe {

class Collider;
class PhysicsScene;

// Ray casts and overlap queries over a physics scene. Candidates come from the broad phase of the last
// step; the exact tests use each collider's shape as its transform is now.
class PhysicsQueries final {
public:
    explicit PhysicsQueries(PhysicsScene& scene) : _scene(scene) {}

    std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction, float maxDistance, const QueryFilter& filter) const;
    // Every collider the ray meets (a tile grid once, at its first cell), nearest first.
    size_t CastRayAll(Vec2 origin, Vec2 direction, float maxDistance, const QueryFilter& filter,
                      std::vector<RayHit>& out) const;
    // The colliders overlapping the shape; stops at the first when `firstOnly`.
    size_t Overlapping(const WorldShape& shape, const QueryFilter& filter, std::vector<Collider*>& out,
                       bool firstOnly) const;
    size_t AtPoint(Vec2 point, const QueryFilter& filter, std::vector<Collider*>& out, bool firstOnly) const;

    static bool Accepts(const Collider& collider, const QueryFilter& filter);
    static WorldShape BoxShape(Vec2 center, Vec2 size, float degrees);

private:
    template <class F>
    void CastEach(Vec2 origin, Vec2 direction, float maxDistance, const QueryFilter& filter, F&& take) const;

    PhysicsScene& _scene;
};

}  // namespace qe
