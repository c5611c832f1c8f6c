#include "engine/physics/Collider.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsSystem.h"

namespace qe {
namespace {
uint32_t g_nextColliderId = 1;
}  // namespace

Collider::Collider(bool tiles) : _tiles(tiles), _id(g_nextColliderId++) {}

Collider::~Collider() {
    if (_system) _system->Remove(*this, false);
}

int Collider::Layer() const { return Owner().Layer(); }

Body* Collider::AttachedBody() const {
    if (!_bodyStale) return _body;
    _bodyStale = false;
    _body = nullptr;
    if (_tiles) return nullptr;
    for (Transform* t = &GetTransform(); t; t = t->Parent())
        if (Body* body = t->Owner().Get<Body>()) {
            _body = body->Runs() ? body : nullptr;
            break;
        }
    return _body;
}

void Collider::OnEnable() {
    _bodyStale = true;
    _system = &PhysicsSystem::Of(GetWorld());
    _system->Add(*this);
}

void Collider::OnDisable() {
    if (!_system) return;
    PhysicsSystem* system = _system;
    _system = nullptr;
    // Destroyed outside a frame means the world or its scene is being torn down: exits would reach
    // components that are about to go as well.
    system->Remove(*this, !(Owner().IsDestroying() && !GetWorld().InFrame()));
}

}  // namespace qe
