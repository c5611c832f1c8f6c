#include "kit/PickableItem.h"

#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/Character.h"
#include "kit/KitAudio.h"

namespace kit {

void PickableItem::OnTriggerEnter(qe::Collider& other) { PickBy(other.Owner()); }

void PickableItem::PickBy(qe::SceneObject& collector) {
    if (_picked || !CheckIfPickable(collector)) return;
    Pick(collector);
    Effects();
    if (DisableObjectOnPick) {
        _picked = true;
        Owner().SetActive(false);
    }
}

bool PickableItem::CheckIfPickable(qe::SceneObject& collector) const {
    const Character* character = collector.GetComponent<Character>();
    if (!character) return false;
    if (character->conditionState.Current() == Condition::Dead) return false;
    return !OnlyPlayers || character->IsPlayer();
}

void PickableItem::Effects() {
    const qe::Vec3 at = GetTransform().Position();
    if (!PickEffect.empty()) qe::Pools::Spawn("Particles", PickEffect, at);
    KitAudio::Play(PickSfx, at);
}

}  // namespace kit
