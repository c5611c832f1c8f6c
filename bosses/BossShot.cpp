#include "bosses/BossShot.h"

#include <cmath>

#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "kit/DamageOnTouch.h"
#include "kit/KitLayers.h"

void BossShot::Launch(qe::Vec2 velocity) {
    _velocity = velocity;
    _age = 0;
}

void BossShot::OnEnable() { _age = 0; }

void BossShot::OnUpdate() {
    const float dt = qe::Time::Step();
    _age += dt;
    _velocity.y -= gravity * dt;
    GetTransform().Translate({_velocity.x * dt, _velocity.y * dt, 0});
    if (_age >= lifetime) Return();
}

void BossShot::OnSensorEnter(qe::Collider& other) {
    const int layer = other.Owner().Layer();
    if (layer == kit::Layers::Player) {
        // The touch damage on this object hurts first (components run in order); then the shot is spent.
        if (auto* touch = Owner().Get<kit::DamageOnTouch>(); touch && touch->DamageCaused > 0) Return();
        return;
    }
    if (stopsOnGround && other.IsTiles() && _age > 0.1f) Return();
}

void BossShot::Return() {
    if (qe::Pools::IsSpawned(Owner()))
        qe::Pools::Despawn(Owner());
    else
        Owner().SetLive(false);
}

namespace {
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
    const qe::Color core = CoreOf(kind);
    qe::Vec2 back{0, 0};
    if (auto* shot = Owner().Get<BossShot>()) {
        const qe::Vec2 v = shot->Velocity();
        const float len = std::sqrt(v.x * v.x + v.y * v.y);
        if (len > 0.01f) back = qe::Vec2{-v.x / len, -v.y / len};
    }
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
        const float a = -0.9f + i * 0.3f;
        const qe::Vec2 p = at + qe::Vec2{-std::cos(a) * 1.1f, std::sin(a) * 1.1f};
        context.list.Circle(p, 0.28f - 0.02f * static_cast<float>(std::abs(i - 3)), qe::Color{1, 0.92f, 0.7f, 0.8f});
    }
}
