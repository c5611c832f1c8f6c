/*
 * Lets only an object tagged Player take the pickup, then sets its CharacterJump, if it has one,
 * to unlimited jumps anywhere.
 */
#include "player/ItemPlayerFly.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/CharacterJump.h"

void ItemPlayerFly::OnSensorEnter(qe::Collider& other) {
    if (!other.Owner().HasTag("Player")) return;
    PickBy(other.Owner());
    if (auto* jump = other.Owner().Get<kit::CharacterJump>())
        jump->JumpRestrictions = kit::JumpBehavior::CanJumpAnywhereAnyNumberOfTimes;
}

void ItemPlayerFly::Pick(qe::SceneObject& /*picker*/) { isHit = true; }
