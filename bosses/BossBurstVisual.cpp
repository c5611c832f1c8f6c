/*
 * Ages a pooled burst and draws it purely from that age, as two glows and a ring of leaves that
 * spread and fade; OnEnable zeroes the age so a reused object starts over.
 */
#include "bosses/BossBurstVisual.h"

#include <algorithm>
#include <cmath>

#include "engine/Pools.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"

void BossBurstVisual::RegisterTemplate() {
    qe::Resources::RegisterTemplate(kTemplate, [](qe::SceneObject& o) { o.Add<BossBurstVisual>(); });
}

void BossBurstVisual::OnUpdate() {
    _age += qe::Time::Step();
    if (_age < lifetime) return;
    qe::Pools::Retire(Owner());
}

void BossBurstVisual::Draw(const qe::WorldDrawContext& context) {
    const float t = std::min(1.0f, _age / lifetime);
    const qe::Vec2 at = GetTransform().Position().XY() + qe::Vec2{0, size * 0.5f};
    const float fade = 1 - t;
    context.list.Circle(at, size * (0.3f + 0.9f * t), qe::Color{1, 0.95f, 0.7f, 0.35f * fade});
    context.list.Circle(at, size * (0.2f + 0.5f * t), qe::Color{1, 1, 0.9f, 0.7f * fade * fade});
    for (int i = 0; i < 12; ++i) {
        const float a = i * qe::kPi / 6 + 0.3f;
        // Leaves set out 30 degrees apart; with size 4 the ring grows from 0.8 to 5.2 units, and
        // the squared term below drops each leaf 2 units by the end.
        const float r = size * (0.2f + 1.1f * t);
        const qe::Vec2 p = at + qe::Vec2{std::cos(a) * r, std::sin(a) * r - 2 * t * t};
        const qe::Color leaf = i % 3 == 0 ? qe::Color{0.95f, 0.45f, 0.25f, fade} : qe::Color{0.45f, 0.8f, 0.3f, fade};
        context.list.Circle(p, 0.22f * (1 - 0.4f * t), leaf);
    }
}
