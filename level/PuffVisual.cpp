/*
 * Registers the two puff templates, then ages, draws and retires each effect. OnUpdate advances
 * the age that Draw turns into size, spread and fade, and OnEnable resets it so a reused object
 * starts afresh.
 */
#include "level/PuffVisual.h"

#include <cmath>

#include "engine/Pools.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"

void PuffVisual::RegisterTemplates() {
    qe::Resources::RegisterTemplate(kJumpPuff, [](qe::SceneObject& o) { o.Add<PuffVisual>(); });
    qe::Resources::RegisterTemplate(kCoinSparkle, [](qe::SceneObject& o) {
        auto& v = o.Add<PuffVisual>();
        v.kind = Kind::Sparkle;
        v.lifetime = 0.5f;
    });
}

void PuffVisual::OnUpdate() {
    _age += qe::Time::Step();
    // A pooled object goes back to its pool; one that was not spawned from a pool is just switched
    // off.
    if (_age >= lifetime && qe::Pools::IsSpawned(Owner()))
        qe::Pools::Despawn(Owner());
    else if (_age >= lifetime)
        Owner().SetLive(false);
}

void PuffVisual::Draw(const qe::WorldDrawContext& context) {
    const float t = std::min(1.0f, _age / lifetime);
    const qe::Vec2 at = GetTransform().Position().XY();
    const float alpha = 1 - t;
    if (kind == Kind::Dust) {
        // Five circles spread sideways, the outer ones lower: spacing grows from 0.18 to 0.53, so
        // the outermost moves from 0.36 to 1.06.
        for (int i = -2; i <= 2; ++i) {
            const qe::Vec2 c = at + qe::Vec2{i * (0.18f + t * 0.35f), 0.05f + 0.1f * t - 0.03f * std::abs(i)};
            context.list.Circle(c, 0.14f + 0.14f * t, qe::Color{1, 1, 1, 0.75f * alpha});
        }
        return;
    }
    for (int i = 0; i < 8; ++i) {
        const float a = i * qe::kPi / 4;
        const qe::Vec2 c = at + qe::Vec2{std::cos(a), std::sin(a)} * (0.2f + t * 0.7f);
        context.list.Circle(c, 0.08f * (1 - t * 0.5f), qe::Color{1, 0.9f, 0.4f, alpha});
    }
    context.list.Circle(at, 0.3f * (1 - t), qe::Color{1, 1, 0.8f, alpha * 0.8f});
}
