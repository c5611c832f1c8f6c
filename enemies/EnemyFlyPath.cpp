/*
 * Moves a flyer along its path and mirrors it when the next point's index changes to a listed one
 * or to 1. Dead ends the path movement and turns off the colliders, after which the fixed step
 * makes the body fall until it is switched off.
 */
#include "enemies/EnemyFlyPath.h"

#include <algorithm>

#include "enemies/EnemyModel.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"

void EnemyFlyPath::OnStart() {
    kit::PathMovement::OnStart();
    EnemyModel::Play(Owner(), "Fly");
    // Without this the first step could count as a change of point.
    _lastIndex = NextIndex();
}

void EnemyFlyPath::FlipOnce() {
    qe::Vec3& scale = GetTransform().scale;
    // FlipX wins when both are set, and clears FlipY for good.
    if (FlipX) {
        FlipY = false;
        scale.x = -scale.x;
    } else if (FlipY) {
        scale.y = -scale.y;
    }
}

void EnemyFlyPath::OnFixedStep() {
    if (isDead) {
        // Falls under its own gravity of 20 once beaten.
        _fallSpeed -= 20 * qe::Time::Step();
        qe::Vec3 at = GetTransform().Position();
        at.y += _fallSpeed * qe::Time::Step();
        GetTransform().SetPosition(at);
        return;
    }
    kit::PathMovement::OnFixedStep();
    const int index = NextIndex();
    if (index == _lastIndex) return;
    _lastIndex = index;
    const bool listed = std::find(ListFlipPoint.begin(), ListFlipPoint.end(), index) != ListFlipPoint.end();
    if (listed || index == 1) FlipOnce();
}

void EnemyFlyPath::Dead() {
    if (isDead) return;
    isDead = true;
    EnemyModel::PlayDeath(Owner(), animSet.Death);
    if (auto* box = Owner().Get<qe::Collider>()) box->SetEnabled(false);
    for (auto* c : Owner().AllBelow<qe::Collider>()) c->SetEnabled(false);
    MovementSpeed = 0;
    Schedule(&EnemyFlyPath::SetDisable, 4);
}

void EnemyFlyPath::SetDisable() { Owner().SetLive(false); }
