/*
 * Static entry points that pick the world a call concerns and forward to that world's PoolManager.
 * Calls about an object use the object's own world, and calls without one use World::Current().
 */
#include "engine/Pools.h"

#include "engine/PoolManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace qe {
namespace {

// Adds the manager on first need, so callers need no setup step.
PoolManager& ManagerOf(World& world) {
    if (auto* manager = world.GetSystem<PoolManager>()) return *manager;
    return world.AddSystem<PoolManager>();
}

}  // namespace

PoolManager& Pools::Manager() { return ManagerOf(World::Current()); }

SceneObject* Pools::Spawn(std::string_view pool, std::string_view templatePath, Vec3 position, float rotationDegrees,
                          SceneObject* parent) {
    // The parent's world takes precedence over the current one, so parent and child belong to the
    // same world.
    World& world = parent ? parent->GetWorld() : World::Current();
    return ManagerOf(world).Spawn(world, pool, templatePath, position, rotationDegrees, parent);
}

void Pools::Despawn(SceneObject& object, float delay) { ManagerOf(object.GetWorld()).Despawn(object, delay); }

bool Pools::IsSpawned(const SceneObject& object) {
    // Asks for the system directly instead of through ManagerOf, so a mere query adds no manager;
    // without one, nothing can be spawned.
    const auto* manager = object.GetWorld().GetSystem<PoolManager>();
    return manager && manager->IsSpawned(object);
}

void Pools::Retire(SceneObject& object) {
    // The check keeps objects from outside the pools away from Despawn, which would log a warning
    // for them.
    if (IsSpawned(object))
        Despawn(object);
    else
        object.SetLive(false);
}

void Pools::Configure(std::string_view pool, int capacity, PoolFullPolicy policy) {
    Manager().Configure(pool, capacity, policy);
}

}  // namespace qe
