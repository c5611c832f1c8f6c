#include "enemies/traps/PlatformControl.h"

#include "enemies/traps/LevelSignals.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "kit/Animator.h"
#include "kit/KitLayers.h"
#include "kit/PathMovement.h"

// The hero's weapon is the first child of his model; tagged so that the switch knows it.
void PlatformControl::OnStart() {
    if (!control && !controlName.empty()) control = qe::Ref<qe::SceneObject>(GetWorld().FindByName(controlName));
    qe::SceneObject* hero = GetWorld().FindTagged("Player");
    if (!hero) return;
    if (qe::Transform* model = hero->GetTransform().ChildAt(0))
        if (qe::Transform* weapon = model->ChildAt(0)) weapon->Owner().SetTag("PlayerAttack");
}

void PlatformControl::OnSensorEnter(qe::Collider& other) {
    // A swing reaches the switch as the sword's damage area, an untagged child on the player-attack layer.
    const qe::SceneObject& o = other.Owner();
    if (!o.HasTag("PlayerAttack") && o.Layer() != kit::Layers::PlayerAttack) return;
    ++_strikes;
    LevelSignals::Raise(signal);
    StartRoutine(Step());
}

void PlatformControl::SetMoving(bool on) {
    qe::SceneObject* target = control.Get();
    if (!target) return;
    if (auto* animator = target->Get<kit::Animator>()) animator->SetEnabled(on);
    if (auto* path = target->Get<kit::PathMovement>()) path->canMove = on;
}

qe::Routine PlatformControl::Step() {
    co_await qe::Wait(0.2f);
    SetMoving(true);
    co_await qe::Wait(stepSeconds);
    SetMoving(false);
}
