#include "enemies/traps/PlatformControl.h"

#include "enemies/traps/LevelSignals.h"
#include "enemies/traps/SwingStrike.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "kit/Animator.h"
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
    const qe::SceneObject& o = other.Owner();
    // A swing reaches the switch as the sword's hit area, which counts only while a swing has it open.
    if (SwingStrike::IsSwing(o) ? !_swing.Lands(o) : !o.HasTag("PlayerAttack")) return;
    Strike();
}

// The hit area may already rest against the switch when a swing opens it.
void PlatformControl::OnSensorStay(qe::Collider& other) {
    if (SwingStrike::IsSwing(other.Owner()) && _swing.Lands(other.Owner())) Strike();
}

void PlatformControl::OnSensorExit(qe::Collider& other) { _swing.Left(other.Owner()); }

void PlatformControl::Strike() {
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
