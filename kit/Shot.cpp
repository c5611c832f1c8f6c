/*
 * Flies a pooled projectile on a kinematic body: Launch gives it a velocity, and a hit or old age
 * leads to Stop, which returns it to the pool. Enabling and disabling pair the hit subscription,
 * so a reused shot does not pile up listeners.
 */
#include "kit/Shot.h"

#include <cmath>

#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Body.h"
#include "kit/DamageOnTouch.h"
#include "kit/Health.h"
#include "kit/WeaponHitEvent.h"

namespace kit {

void Shot::OnCreate() {
    _body = Owner().Get<qe::Body>();
    if (!_body) _body = &Owner().Add<qe::Body>();
    _body->SetKinematic(true);
}

void Shot::OnEnable() {
    _age = 0;
    _stopped = false;
    if (auto* damage = Owner().Get<DamageOnTouch>()) damage->onHit.Add(this, &Shot::OnHit);
}

void Shot::OnDisable() {
    if (auto* damage = Owner().Get<DamageOnTouch>()) damage->onHit.Remove(this, &Shot::OnHit);
    if (_body) _body->SetVelocity({});
}

void Shot::Launch(qe::Vec2 direction, Character* by) {
    const float length = std::hypot(direction.x, direction.y);
    // A direction of almost no length cannot be normalised and falls back to right.
    _direction = length > 1e-6f ? direction / length : qe::Vec2{1, 0};
    owner = by;
    _age = 0;
    _stopped = false;
    if (_body) _body->SetVelocity(_direction * Speed);
}

void Shot::Stop() {
    // A hit and the end of LifeTime can fall in one frame, and the object must be retired only
    // once.
    if (_stopped) return;
    _stopped = true;
    if (_body) _body->SetVelocity({});
    qe::Pools::Retire(Owner());
}

void Shot::OnHit(Health& health) {
    const float damage = Owner().Get<DamageOnTouch>() ? Owner().Get<DamageOnTouch>()->DamageCaused : 0;
    WeaponHitEvent::Trigger({owner, &health.Owner(), damage, GetTransform().Position(), true});
    if (DespawnOnHit) Stop();
}

void Shot::OnUpdate() {
    _age += qe::Time::Step();
    if (_age >= LifeTime) Stop();
}

}  // namespace kit
