/*
 * Casts short rays down from the collider's bottom edge on every update and crushes a running,
 * grounded controller found by the first ray that hits. The line of ray origins is taken from the
 * world bounds each time, so it follows a pillar that moves.
 */
#include "enemies/traps/Pillar.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "kit/Character.h"
#include "kit/LevelManager.h"
#include "kit/PlatformController.h"

void Pillar::OnStart() {
    hitConnected = false;
    _boxCollider = Owner().Get<qe::Collider>();
    _hitsStorage.assign(static_cast<size_t>(std::max(NumberOfRays, 0)), qe::RayHit{});
}

// Spreads the origins evenly along the line: with 5 rays, i = 2 lies at 2/4, the middle. A single
// ray would divide by zero, so it gets the midpoint instead.
qe::Vec2 Pillar::RayOrigin(int i) const {
    if (NumberOfRays < 2) return (_verticalRayCastStart + _verticalRayCastEnd) * 0.5f;
    return _verticalRayCastStart + (_verticalRayCastEnd - _verticalRayCastStart) *
                                       (static_cast<float>(i) / static_cast<float>(NumberOfRays - 1));
}

void Pillar::OnUpdate() {
    if (!_boxCollider || NumberOfRays <= 0) return;
    const qe::Aabb bounds = _boxCollider->WorldBounds();
    // The line is inset by 0.5 at each end, so a pillar 3 wide probes its middle 2.
    _verticalRayCastStart = {bounds.min.x + 0.5f, bounds.min.y};
    _verticalRayCastEnd = {bounds.max.x - 0.5f, bounds.min.y};
    hitConnected = false;
    qe::Collider* hitCollider = nullptr;
    for (int i = 0; i < NumberOfRays; ++i) {
        auto hit = qe::Physics::CastRay(RayOrigin(i), {0, -1}, 0.5f, PlayerMask);
        // The slots were sized in OnStart, so NumberOfRays must not grow afterwards. Slots past
        // the first hit keep their older results.
        _hitsStorage[static_cast<size_t>(i)] = hit.value_or(qe::RayHit{});
        if (hit) {
            hitConnected = true;
            hitCollider = hit->collider;
            break;
        }
    }
    if (!hitConnected || !hitCollider) return;
    if (auto* controller = hitCollider->Owner().Get<kit::PlatformController>();
        controller && controller->Runs() && controller->State.Grounded)
        Crush(*controller);
}

void Pillar::Crush(kit::PlatformController& controller) {
    qe::SceneObject& victim = controller.Owner();
    controller.SetEnabled(false);
    if (auto* box = victim.Get<qe::Collider>()) box->SetEnabled(false);
    if (kit::LevelManager* level = kit::LevelManager::Instance())
        if (auto* character = victim.Get<kit::Character>()) level->KillPlayer(character);
}
