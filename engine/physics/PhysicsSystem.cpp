/*
 * Runs the physics step of a world and forwards registrations and queries to the objects that do
 * the work. Colliders and bodies enter through Add and leave through Remove, FixedStep hands the
 * frame's step to Simulate, and the lookups pass to _queries, which reads the same _scene. The
 * single-result lookups share the _scratch list, so although they are const they must not run at
 * the same time.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace qe {

PhysicsSystem::PhysicsSystem() { _layerNames[LayerSet::kDefaultLayer] = "Default"; }

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::Of(World& world) {
    if (auto* system = world.GetSystem<PhysicsSystem>()) return *system;
    return world.AddSystem<PhysicsSystem>();
}

void PhysicsSystem::FixedStep(World& world) {
    // The first step after an unload lets exit callbacks through again.
    _unloading = false;
    Simulate(world.Time().step);
}

void PhysicsSystem::SceneUnloading(World&) {
    // The whole scene goes at once: nobody is told about the contacts that end with it.
    _unloading = true;
}

void PhysicsSystem::Simulate(float dt) {
    // Written this way round so that a NaN step is refused along with zero and negative ones.
    if (!(dt > 0)) return;
    // The order matters: Build takes shapes from the transforms, so kinematic bodies move before
    // it; the solver works on the fresh table, and contacts are judged after the areas have
    // followed what it moved.
    BodySolver::MoveKinematic(_scene, dt);
    _scene.Build(_gravity, dt);
    _solver.Step(_scene, _matrix, _gravity, dt);
    _scene.RefreshMovedAreas();
    _contacts.Step(_scene, _matrix, _slop);
}

void PhysicsSystem::Add(Collider& collider) { _scene.Add(collider); }

void PhysicsSystem::Remove(Collider& collider, bool notify) {
    // Out of the scene first, so that queries made from the exit callbacks no longer see it.
    _scene.Remove(collider);
    _contacts.Drop(collider, notify && !_unloading);
}

void PhysicsSystem::Add(Body& body) { _scene.Add(body); }
void PhysicsSystem::Remove(Body& body) { _scene.Remove(body); }

// An index out of range is ignored. An empty name makes the layer impossible to find, since
// LayerNamed skips those.
void PhysicsSystem::NameLayer(int layer, std::string name) {
    if (layer >= 0 && layer < LayerSet::kLayerCount) _layerNames[layer] = std::move(name);
}

// If two layers share a name, the lower index wins.
int PhysicsSystem::LayerNamed(std::string_view name) const {
    for (int i = 0; i < LayerSet::kLayerCount; ++i)
        if (!_layerNames[i].empty() && _layerNames[i] == name) return i;
    return -1;
}

LayerSet PhysicsSystem::LayersNamed(std::initializer_list<std::string_view> names) const {
    LayerSet set = LayerSet::None();
    // Unknown names are skipped without notice, so a list of only unknown names gives the empty
    // set.
    for (std::string_view name : names)
        if (const int layer = LayerNamed(name); layer >= 0) set = set.With(layer);
    return set;
}

std::optional<RayHit> PhysicsSystem::CastRay(Vec2 origin, Vec2 direction, float maxDistance,
                                             const QueryFilter& filter) const {
    return _queries.CastRay(origin, direction, maxDistance, filter);
}

size_t PhysicsSystem::CastRayAll(Vec2 origin, Vec2 direction, float maxDistance, std::vector<RayHit>& out,
                                 const QueryFilter& filter) const {
    return _queries.CastRayAll(origin, direction, maxDistance, filter, out);
}

Collider* PhysicsSystem::FindInBox(Vec2 center, Vec2 size, const QueryFilter& filter, float degrees) const {
    // The list is read only when the count is not zero, as front() of an empty vector is
    // undefined.
    return _queries.Overlapping(PhysicsQueries::BoxShape(center, size, degrees), filter, _scratch, true)
               ? _scratch.front()
               : nullptr;
}

size_t PhysicsSystem::FindAllInBox(Vec2 center, Vec2 size, std::vector<Collider*>& out, const QueryFilter& filter,
                                   float degrees) const {
    return _queries.Overlapping(PhysicsQueries::BoxShape(center, size, degrees), filter, out, false);
}

Collider* PhysicsSystem::FindInCircle(Vec2 center, float radius, const QueryFilter& filter) const {
    return _queries.Overlapping(WorldShape::Circle(center, radius), filter, _scratch, true) ? _scratch.front()
                                                                                            : nullptr;
}

size_t PhysicsSystem::FindAllInCircle(Vec2 center, float radius, std::vector<Collider*>& out,
                                      const QueryFilter& filter) const {
    return _queries.Overlapping(WorldShape::Circle(center, radius), filter, out, false);
}

Collider* PhysicsSystem::FindAtPoint(Vec2 point, const QueryFilter& filter) const {
    return _queries.AtPoint(point, filter, _scratch, true) ? _scratch.front() : nullptr;
}

size_t PhysicsSystem::FindAllAtPoint(Vec2 point, std::vector<Collider*>& out, const QueryFilter& filter) const {
    return _queries.AtPoint(point, filter, out, false);
}

}  // namespace qe
