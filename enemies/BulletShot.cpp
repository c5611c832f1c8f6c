/*
 * Flies an enemy shot until it strikes something or its lifetime ends. OnUpdate finds the ground
 * with a ray and OnSensorEnter handles colliders; both end in Consume, which spawns the burst and
 * retires the object. RegisterTemplates builds the orb and acorn shots and the burst they spawn by
 * default.
 */
#include "enemies/BulletShot.h"

#include "enemies/ShotVisual.h"
#include "engine/Pools.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DiscCollider.h"
#include "engine/physics/Physics.h"
#include "kit/DamageOnTouch.h"
#include "kit/KitLayers.h"
#include "level/PuffVisual.h"

void BulletShot::OnStart() { Owner().SetLayer(kit::Layers::Projectiles); }

// Pooled shots are reused, so the consumed flag is cleared on each enable, or a recycled shot
// would never strike again. The timed despawn applies only to objects the pool spawned.
void BulletShot::OnEnable() {
    _consumed = false;
    if (qe::Pools::IsSpawned(Owner())) qe::Pools::Despawn(Owner(), lifetime);
}

// Tiles are no colliders of their own, so the ground is found along the way the shot moves this frame.
void BulletShot::OnUpdate() {
    const auto* body = Owner().Get<qe::Body>();
    if (!body || _consumed) return;
    const qe::Vec2 v = body->Velocity();
    const float step = v.Length() * qe::Time::Step();
    if (step <= 0) return;
    const qe::Vec2 at = GetTransform().Position().XY();
    // The ray covers this frame's travel plus 0.1: at speed 6 and a step of 0.02 it is 0.22 long.
    if (qe::Physics::CastRay(at, v.Normalized(), step + 0.1f, qe::LayerSet{kit::Layers::Platforms})) Consume();
}

void BulletShot::OnSensorEnter(qe::Collider& other) {
    const qe::SceneObject& o = other.Owner();
    if (o.HasTag("Bound") || o.HasTag("Bullet") || o.HasTag("Item") || o.HasTag("Enemies")) return;
    // Checkpoints, zones and other sensors are not things a shot can strike.
    if (other.IsTrigger() && o.Layer() != kit::Layers::Player) return;
    Consume();
}

// The ray and the sensor can both hit, so the flag lets only the first one spawn a burst and
// retire the shot.
void BulletShot::Consume() {
    if (_consumed) return;
    _consumed = true;
    if (!explosion.empty()) qe::Pools::Spawn("Particles", explosion, GetTransform().Position());
    qe::Pools::Retire(Owner());
}

void BulletShot::RegisterTemplates() {
    auto shot = [](ShotVisual::Kind kind, float gravity, float radius) {
        // Captures by value, because the builder runs after the outer lambda's parameters are
        // gone.
        return [kind, gravity, radius](qe::SceneObject& o) {
            o.SetTag("Bullet");
            o.SetLayer(kit::Layers::Projectiles);
            auto& body = o.Add<qe::Body>();
            body.SetGravityScale(gravity);
            o.Add<qe::DiscCollider>(radius).SetTrigger(true);
            auto& touch = o.Add<kit::DamageOnTouch>();
            touch.TargetLayerMask = qe::LayerSet{kit::Layers::Player};
            o.Add<BulletShot>();
            o.Add<ShotVisual>().kind = kind;
        };
    };
    qe::Resources::RegisterTemplate(kTemplate, shot(ShotVisual::Kind::Orb, 0, 0.22f));
    qe::Resources::RegisterTemplate(kArc, shot(ShotVisual::Kind::Acorn, 2.5f, 0.22f));
    qe::Resources::RegisterTemplate("Enemies/Burst", [](qe::SceneObject& o) {
        auto& puff = o.Add<PuffVisual>();
        puff.kind = PuffVisual::Kind::Sparkle;
        puff.lifetime = 0.35f;
    });
}
