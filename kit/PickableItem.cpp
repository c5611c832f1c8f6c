/*
 * Turns a touch into a pick: the sensor callback hands the other object to PickBy, which checks
 * it, runs the subclass's Pick, plays the effects and then takes the item out of play.
 */
#include "kit/PickableItem.h"

#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/Character.h"
#include "kit/KitAudio.h"

namespace kit {

void PickableItem::OnSensorEnter(qe::Collider& other) { PickBy(other.Owner()); }

void PickableItem::PickBy(qe::SceneObject& collector) {
    if (_picked || !CheckIfPickable(collector)) return;
    Pick(collector);
    Effects();
    // With disableObjectOnPick off, _picked stays false here and the same item can be picked
    // again.
    if (disableObjectOnPick) {
        _picked = true;
        Owner().SetLive(false);
    }
}

bool PickableItem::CheckIfPickable(qe::SceneObject& collector) const {
    const Character* character = collector.Get<Character>();
    if (!character) return false;
    if (character->conditionState.Current() == Condition::Dead) return false;
    return !onlyPlayers || character->IsPlayer();
}

void PickableItem::Effects() {
    const qe::Vec3 at = GetTransform().Position();
    if (!pickEffect.empty()) qe::Pools::Spawn("Particles", pickEffect, at);
    KitAudio::Play(pickSfx, at);
}

}  // namespace kit
