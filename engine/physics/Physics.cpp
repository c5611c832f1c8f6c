/*
 * Forwards each query to the physics system of the current world and keeps no state of its own.
 * Calls that give many results fill a local vector through the system and return it, so the caller
 * owns the list but not the colliders it points to.
 */
#include "engine/physics/Physics.h"

#include "engine/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace qe {

// Looked up anew on each call, so a query follows whatever World::Current() gives at that moment;
// a reference kept by the caller would not.
PhysicsSystem& Physics::System() { return PhysicsSystem::Of(World::Current()); }

std::optional<RayHit> Physics::CastRay(Vec2 origin, Vec2 direction, float maxDistance, const QueryFilter& filter) {
    return System().CastRay(origin, direction, maxDistance, filter);
}

std::optional<RayHit> Physics::CastRay(Vec2 origin, Vec2 direction, float maxDistance, LayerSet layers) {
    // The layers become a filter here, so both overloads end in the same system call.
    return System().CastRay(origin, direction, maxDistance, QueryFilter::Layers(layers));
}

std::vector<RayHit> Physics::CastRayAll(Vec2 origin, Vec2 direction, float maxDistance, const QueryFilter& filter) {
    std::vector<RayHit> hits;
    System().CastRayAll(origin, direction, maxDistance, hits, filter);
    return hits;
}

Collider* Physics::FindInBox(Vec2 center, Vec2 size, const QueryFilter& filter, float degrees) {
    return System().FindInBox(center, size, filter, degrees);
}

std::vector<Collider*> Physics::FindAllInBox(Vec2 center, Vec2 size, const QueryFilter& filter, float degrees) {
    std::vector<Collider*> found;
    System().FindAllInBox(center, size, found, filter, degrees);
    return found;
}

Collider* Physics::FindInCircle(Vec2 center, float radius, const QueryFilter& filter) {
    return System().FindInCircle(center, radius, filter);
}

Collider* Physics::FindInCircle(Vec2 center, float radius, LayerSet layers) {
    // Wraps the layers in a filter, as the CastRay overload does.
    return System().FindInCircle(center, radius, QueryFilter::Layers(layers));
}

std::vector<Collider*> Physics::FindAllInCircle(Vec2 center, float radius, const QueryFilter& filter) {
    std::vector<Collider*> found;
    System().FindAllInCircle(center, radius, found, filter);
    return found;
}

Collider* Physics::FindAtPoint(Vec2 point, const QueryFilter& filter) { return System().FindAtPoint(point, filter); }

}  // namespace qe
