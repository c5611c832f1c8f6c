/*
 * Passes the hero's landing on to a live boss as damage and shows the pad pressed for 0.3 seconds
 * after a hit that counted.
 */
#include "bosses/BossHitPad.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "kit/Health.h"

void BossHitPad::OnSensorEnter(qe::Collider& other) {
    if (!other.Owner().HasTag("Player")) return;
    // The first stage is preferred; the second is struck when the first is unset or not live.
    qe::SceneObject* target = boss && boss->IsLiveInTree()     ? boss.Get()
                              : boss2 && boss2->IsLiveInTree() ? boss2.Get()
                                                               : nullptr;
    if (!target) return;
    auto* health = target->Get<kit::Health>();
    if (!health || health->IsDead()) return;
    health->Damage(damage, &other.Owner(), 0.3f, 0);
    // Reached after a hit on a living boss, so a pad with no target stays up.
    _pressed = 0.3f;
}

void BossHitPad::OnUpdate() { _pressed = std::max(0.0f, _pressed - qe::Time::Step()); }

void BossHitPad::Draw(const qe::WorldDrawContext& context) {
    const qe::Vec2 at = GetTransform().Position().XY();
    const float down = _pressed > 0 ? 0.1f : 0;
    context.list.RoundedRect({at.x - width * 0.5f, at.y, width, 0.3f - down}, 0.1f, qe::Color{0.95f, 0.3f, 0.6f, 1},
                             qe::Color{0.6f, 0.12f, 0.4f, 1});
    context.list.Rect({at.x - width * 0.4f, at.y + 0.3f - down, width * 0.8f, 0.06f}, qe::Color{1, 0.8f, 0.9f, 1});
}
