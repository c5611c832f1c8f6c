/*
 * Keeps a body registered with its world's PhysicsSystem while it is enabled, and marks the
 * colliders under its owner stale on both changes, because the body they belong to may differ
 * afterwards.
 */
#include "engine/physics/Body.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace qe {

Body::~Body() {
    if (_system) _system->Remove(*this);
}

void Body::MarkCollidersStale() {
    Owner().Visit(true, [](SceneObject& o) {
        for (const auto& c : o.Components())
            if (auto* collider = dynamic_cast<Collider*>(c.get())) collider->_bodyStale = true;
        return true;
    });
}

void Body::OnEnable() {
    MarkCollidersStale();
    _system = &PhysicsSystem::Of(GetWorld());
    _system->Add(*this);
}

void Body::OnDisable() {
    MarkCollidersStale();
    if (!_system) return;
    PhysicsSystem* system = _system;
    // Cleared before Remove so that the destructor does not remove the body again.
    _system = nullptr;
    system->Remove(*this);
}

}  // namespace qe
