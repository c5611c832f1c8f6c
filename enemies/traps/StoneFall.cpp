/*
 * Looks for the hero once a second and, when he is close enough, puffs dust and schedules the
 * drop, which turns gravity on. While the stone falls, either the ray in OnUpdate or a touch on
 * something tagged Ground ends in Land. Progress is held in the body's gravity scale and in two
 * flags, which let the release and the landing happen only once.
 */
#include "enemies/traps/StoneFall.h"

#include "enemies/CameraVisible.h"
#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "kit/KitLayers.h"

void StoneFall::OnStart() { ScheduleRepeating(&StoneFall::Check, 1, 1); }

// Gravity above zero is what marks a fall, so the stone has to start with a gravity scale of 0, or
// Check would give up at once.
bool StoneFall::Falling() const {
    const auto* body = Owner().Get<qe::Body>();
    return body && body->GravityScale() > 0 && !_landed;
}

void StoneFall::Check() {
    const auto* body = Owner().Get<qe::Body>();
    if (!body || body->GravityScale() > 0 || _released) return;
    const qe::SceneObject* hero = FindHero(GetWorld(), _player);
    // The gap is signed and ignores height: a stone at x 10 with distance 4 lets go for a hero
    // anywhere beyond x 6.
    if (!hero || GetTransform().Position().x - hero->GetTransform().Position().x >= distance) return;
    _released = true;
    const qe::Vec3 at = GetTransform().Position();
    if (!smokeEffect.empty()) qe::Pools::Spawn("Particles", smokeEffect, {at.x, at.y + 0.6f, at.z});
    Schedule(&StoneFall::Drop, 0.3f);
}

void StoneFall::Drop() {
    if (auto* body = Owner().Get<qe::Body>()) body->SetGravityScale(3);
}

// The ground is tiles, which are not colliders of their own: it is found under the falling stone.
void StoneFall::OnUpdate() {
    if (!Falling()) return;
    const auto* body = Owner().Get<qe::Body>();
    // How far the stone falls this frame: at 12 units a second and a 1/60 s step it is 0.2, so
    // with radius 0.5 the ray reaches 0.7 and finds the ground before the stone sinks into it.
    const float step = -body->Velocity().y * qe::Time::Step();
    if (step <= 0) return;
    const qe::Vec2 at = GetTransform().Position().XY();
    if (qe::Physics::CastRay(at, {0, -1}, step + radius, qe::LayerSet{kit::Layers::Platforms})) Land();
}

void StoneFall::OnSensorEnter(qe::Collider& other) {
    if (Falling() && other.Owner().HasTag("Ground")) Land();
}

void StoneFall::Land() {
    if (_landed) return;
    _landed = true;
    if (auto* body = Owner().Get<qe::Body>()) {
        body->SetKinematic(true);
        body->SetVelocity({});
    }
    if (auto* box = Owner().Get<qe::Collider>()) box->SetEnabled(false);
    // Child colliders go off too, so no part of the landed stone can still be touched.
    for (auto* c : Owner().AllBelow<qe::Collider>()) c->SetEnabled(false);
}
