/*
 * Moves, ends and draws boss shots. MakeBossShot assembles the parts on one object; once that
 * object is enabled, Launch gives it a velocity, and OnUpdate then applies gravity, looks for
 * ground along the step and moves it. Striking the hero or the ground goes through Burst, which
 * may leave a splash, while running out of lifetime goes straight to Return. The visual reads the
 * shot's velocity to lay its trail, and the splash takes its colour and size from the visual.
 */
#include "bosses/BossShot.h"

#include <algorithm>
#include <cmath>

#include "engine/Pools.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DiscCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"
#include "kit/DamageOnTouch.h"
#include "kit/KitLayers.h"

void BossShot::RegisterTemplates() {
    qe::Resources::RegisterTemplate(kSplash, [](qe::SceneObject& o) { o.Add<BossShotSplash>(); });
}

// Must come after the object is enabled, because OnEnable clears the velocity.
void BossShot::Launch(qe::Vec2 velocity) {
    _velocity = velocity;
    _age = 0;
}

// A shot that is part of a bigger hazard (a drop of thorns) is not placed by the pool: it starts again from
// where its template put it, at rest.
void BossShot::OnCreate() { _home = GetTransform().pos; }

void BossShot::OnEnable() {
    _age = 0;
    _velocity = {};
    // A pooled shot keeps the place it was spawned at; resetting it to its home would throw that
    // away.
    if (!qe::Pools::IsSpawned(Owner())) GetTransform().pos = _home;
}

void BossShot::OnUpdate() {
    const float dt = qe::Time::Step();
    _age += dt;
    // Gravity changes the velocity before the move is taken from it: with gravity 10, a step of
    // 0.1 and an upward speed of 5, the speed drops to 4 and the shot rises 0.4.
    _velocity.y -= gravity * dt;
    const qe::Vec2 move = _velocity * dt;
    qe::Vec2 hit;
    if (stopsOnGround && MeetsGround(GetTransform().Position().XY(), move, hit)) {
        Burst(hit);
        // The shot has already been retired by Burst, so it must not be moved or returned a second
        // time in this frame.
        return;
    }
    GetTransform().Translate({move.x, move.y, 0});
    if (_age >= lifetime) Return();
}

// Shots move without a body, so the physics step never pairs them with the ground: it is looked for along
// the move instead, which also stops a fast shot from stepping over a thin floor.
bool BossShot::MeetsGround(qe::Vec2 from, qe::Vec2 move, qe::Vec2& at) const {
    const float length = move.Length();
    // A shot at rest has no direction to cast in, and dividing by its length would be a division
    // by zero; it therefore never bursts on ground it is resting on.
    if (length <= 0) return false;
    constexpr qe::LayerSet kSolid{kit::Layers::Platforms, kit::Layers::MovingPlatforms};
    // The direction is scaled to unit length and the ray reaches 0.1 past the move, so a step of
    // 0.2 looks 0.3 ahead and ground just beyond this frame's end already counts.
    const auto hit = qe::Physics::CastRay(from, move * (1 / length), length + 0.1f, kSolid);
    if (!hit) return false;
    at = hit->point;
    return true;
}

void BossShot::OnSensorEnter(qe::Collider& other) {
    if (other.Owner().Layer() != kit::Layers::Player) return;
    // The touch damage on this object hurts first (components run in order); then the shot is spent.
    if (auto* touch = Owner().Get<kit::DamageOnTouch>(); touch && touch->DamageCaused > 0)
        Burst(GetTransform().Position().XY());
}

void BossShot::Burst(qe::Vec2 at) {
    // Spikes, and shots without a visual, vanish with no splash, but still go back to the pool
    // below.
    if (auto* look = Owner().Get<BossShotVisual>(); look && look->kind != BossShotVisual::Kind::Spike) {
        if (qe::SceneObject* splash = qe::Pools::Spawn("Particles", kSplash, {at.x, at.y, 0}))
            if (auto* fx = splash->Get<BossShotSplash>()) {
                // Set after the spawn, so each splash matches the shot that made it: a radius of
                // 0.28 gives a size of about 0.5.
                fx->color = look->Core();
                fx->size = look->radius * 1.8f;
            }
    }
    Return();
}

void BossShot::Return() { qe::Pools::Retire(Owner()); }

void BossShotSplash::OnUpdate() {
    _age += qe::Time::Step();
    if (_age < lifetime) return;
    qe::Pools::Retire(Owner());
}

void BossShotSplash::Draw(const qe::WorldDrawContext& context) {
    // The age can pass the lifetime within a step, so the progress is capped at 1; otherwise the
    // fade would turn negative.
    const float t = std::min(1.0f, _age / lifetime), fade = 1 - t;
    const qe::Vec2 at = GetTransform().Position().XY();
    context.list.Circle(at, size * (0.4f + 0.5f * t), color.WithAlpha(0.45f * fade * fade));
    context.list.Ring(at, size * (0.5f + 0.9f * t), size * 0.18f * fade + 0.02f, color.WithAlpha(0.8f * fade));
    // Six sparks stand 60 degrees apart and travel outwards from 0.3 to 1.5 times the size while
    // they shrink to nothing.
    for (int i = 0; i < 6; ++i) {
        const float a = i * qe::kPi / 3 + 0.5f;
        const qe::Vec2 p = at + qe::Vec2{std::cos(a), std::sin(a)} * (size * (0.3f + 1.2f * t));
        context.list.Circle(p, size * 0.16f * fade, qe::Color{1, 1, 1, 0.9f * fade});
    }
}

namespace {
// A kind without a case here comes out white. DrawSpike and DrawSlash use colours of their own, so
// changing those two entries does not recolour the shapes they draw.
qe::Color CoreOf(BossShotVisual::Kind kind) {
    switch (kind) {
        case BossShotVisual::Kind::Seed:
            return {0.62f, 1, 0.35f, 1};
        case BossShotVisual::Kind::Sand:
            return {1, 0.78f, 0.3f, 1};
        case BossShotVisual::Kind::Snow:
            return {0.8f, 0.95f, 1, 1};
        case BossShotVisual::Kind::Fire:
            return {1, 0.5f, 0.15f, 1};
        case BossShotVisual::Kind::Thorn:
            return {0.75f, 0.35f, 0.9f, 1};
        case BossShotVisual::Kind::Spike:
            return {0.55f, 0.6f, 0.7f, 1};
        case BossShotVisual::Kind::Slash:
            return {1, 0.95f, 0.8f, 1};
    }
    return qe::Color::White();
}
}  // namespace

qe::Color BossShotVisual::Core() const { return CoreOf(kind); }

void BossShotVisual::Draw(const qe::WorldDrawContext& context) {
    const qe::Vec2 at = GetTransform().Position().XY();
    if (kind == Kind::Spike) {
        DrawSpike(context, at);
        return;
    }
    if (kind == Kind::Slash) {
        DrawSlash(context, at);
        return;
    }
    const qe::Color core = Core();
    // Stays zero for a shot that is nearly still or has no BossShot, which stacks the trail under
    // the core instead of dividing by a tiny speed.
    qe::Vec2 back{0, 0};
    if (auto* shot = Owner().Get<BossShot>()) {
        const qe::Vec2 v = shot->Velocity();
        const float len = std::sqrt(v.x * v.x + v.y * v.y);
        if (len > 0.01f) back = qe::Vec2{-v.x / len, -v.y / len};
    }
    // Drawn from the farthest circle to the nearest, so the brighter ones lie on top: 2.7 radii
    // back at 0.4 of the size, then 1.8 at 0.6, then 0.9 at 0.8.
    for (int i = 3; i >= 1; --i) {
        const float f = static_cast<float>(i);
        context.list.Circle(at + back * (radius * 0.9f * f), radius * (1 - 0.2f * f),
                            qe::Color{core.r, core.g, core.b, 0.18f * (4 - f)});
    }
    context.list.Circle(at, radius * 1.9f, qe::Color{core.r, core.g, core.b, 0.22f});
    context.list.Circle(at, radius, core);
    context.list.Circle(at + qe::Vec2{-radius * 0.3f, radius * 0.3f}, radius * 0.42f, qe::Color{1, 1, 1, 0.85f});
}

// A spike grows out of the ground: its picture is the object's own scale (0.5 wide, up to 0.5 tall).
void BossShotVisual::DrawSpike(const qe::WorldDrawContext& context, qe::Vec2 at) const {
    const qe::Vec3 s = GetTransform().WorldScale();
    // The width here is half the base: a scale of 0.5 by 0.5 gives a spike 1.6 wide and 2.5 tall,
    // standing on the object's position.
    const float w = 1.6f * s.x, h = 5.0f * s.y;
    if (h <= 0.01f) return;
    const qe::Vec2 outer[3] = {at + qe::Vec2{-w, 0}, at + qe::Vec2{w, 0}, at + qe::Vec2{0, h}};
    const qe::Vec2 inner[3] = {at + qe::Vec2{-w * 0.35f, 0}, at + qe::Vec2{w * 0.55f, 0},
                               at + qe::Vec2{w * 0.05f, h * 0.92f}};
    context.list.ConvexPolygon(outer, qe::Color{0.36f, 0.3f, 0.42f, 1});
    context.list.ConvexPolygon(inner, qe::Color{0.62f, 0.58f, 0.72f, 1});
}

// The melee strike: a bright arc in front of the fists.
void BossShotVisual::DrawSlash(const qe::WorldDrawContext& context, qe::Vec2 at) const {
    for (int i = 0; i < 7; ++i) {
        // The angles run from -0.9 to 0.9 radians and x is negated, so the arc always bulges to
        // the left; its circles shrink from 0.28 in the middle to 0.22 at the ends.
        const float a = -0.9f + i * 0.3f;
        const qe::Vec2 p = at + qe::Vec2{-std::cos(a) * 1.1f, std::sin(a) * 1.1f};
        context.list.Circle(p, 0.28f - 0.02f * static_cast<float>(std::abs(i - 3)), qe::Color{1, 0.92f, 0.7f, 0.8f});
    }
}

qe::SceneObject& MakeBossShot(qe::SceneObject& o, BossShotVisual::Kind kind, float radius, float damage, float gravity,
                              float lifetime) {
    o.SetTag("Bullet");
    o.SetLayer(kit::Layers::Projectiles);
    o.Add<qe::DiscCollider>(radius).SetTrigger(true);
    // Added before BossShot so that its touch is handled first; in the other order the shot would
    // be retired before it had hurt the hero.
    auto& touch = o.Add<kit::DamageOnTouch>();
    touch.DamageCaused = damage;
    touch.TargetLayerMask = qe::LayerSet{kit::Layers::Player};
    touch.DamageCausedKnockbackForce = {4, 4};
    // stopsOnGround keeps its default of true, so a caller whose shot must pass through ground has
    // to clear it on the returned object.
    auto& flight = o.Add<BossShot>();
    flight.gravity = gravity;
    flight.lifetime = lifetime;
    auto& look = o.Add<BossShotVisual>();
    look.kind = kind;
    look.radius = radius;
    return o;
}
