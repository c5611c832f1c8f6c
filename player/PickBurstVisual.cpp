/*
 * Registers one flash template per pickup and plays the flash from its age. Draw turns the age
 * into a progress from 0 to 1 that drives size and fade, and OnUpdate retires the object once the
 * lifetime is over.
 */
#include "player/PickBurstVisual.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Pools.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"

void PickBurstVisual::RegisterTemplates() {
    struct Kind {
        const char* name;
        qe::Color tint;
    };
    static constexpr Kind kKinds[] = {
        {"Knife", qe::Color::FromBytes(190, 225, 255)},  {"Sword", qe::Color::FromBytes(255, 214, 90)},
        {"Magnet", qe::Color::FromBytes(255, 110, 120)}, {"Shield", qe::Color::FromBytes(110, 180, 255)},
        {"Hand", qe::Color::FromBytes(255, 150, 200)},   {"Fly", qe::Color::FromBytes(170, 255, 220)},
        {"Time", qe::Color::FromBytes(200, 170, 255)},
    };
    // Each lambda holds its own copy of the tint, so it doesn't depend on the loop variable.
    for (const Kind& k : kKinds)
        qe::Resources::RegisterTemplate(TemplateFor(k.name),
                                        [tint = k.tint](qe::SceneObject& o) { o.Add<PickBurstVisual>().tint = tint; });
}

void PickBurstVisual::OnUpdate() {
    _age += qe::Time::Step();
    if (_age < lifetime) return;
    qe::Pools::Retire(Owner());
}

void PickBurstVisual::Draw(const qe::WorldDrawContext& context) {
    // Capped so that fade can't drop below 0. At age 0.25 of 0.5, t is 0.5 and the ring's radius
    // 0.625.
    const float t = std::min(1.0f, _age / lifetime);
    const qe::Vec2 at = GetTransform().Position().XY();
    const float fade = 1 - t;
    context.list.Ring(at, 0.25f + 0.75f * t, 0.08f * fade + 0.02f, tint.WithAlpha(0.9f * fade));
    context.list.Circle(at, 0.35f * fade, qe::Color{1, 1, 1, 0.8f * fade});
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees, turned by 0.3 rad so that no spark flies straight along an axis.
        const float a = i * qe::kPi / 4 + 0.3f;
        const qe::Vec2 dir{std::cos(a), std::sin(a)};
        const qe::Vec2 p = at + dir * (0.3f + 0.9f * t);
        context.list.Line(p - dir * 0.12f * fade, p + dir * 0.12f * fade, 0.07f * fade + 0.01f, tint.WithAlpha(fade));
    }
}
