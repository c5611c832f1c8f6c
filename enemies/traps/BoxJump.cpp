/*
 * A player's touch starts a single routine that blinks the block, switches its collider off and on
 * again, and then lets the next touch count.
 */
#include "enemies/traps/BoxJump.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/Animator.h"

bool BoxJump::Solid() const {
    const qe::Collider* c = solid.Get();
    return c && c->Enabled();
}

void BoxJump::OnSensorEnter(qe::Collider& other) {
    // Touches during a running cycle are ignored, or two routines would switch the same collider.
    if (!other.Owner().HasTag("Player") || _crumbling) return;
    StartRoutine(Crumble());
}

qe::Routine BoxJump::Crumble() {
    _crumbling = true;
    co_await qe::Wait(0.1f);
    if (auto* animator = Owner().Get<kit::Animator>()) animator->SetTrigger("Blink");
    co_await qe::Wait(1);
    // Off at 1.1 s after the touch and on again at 2.1 s.
    if (qe::Collider* c = solid.Get()) c->SetEnabled(false);
    co_await qe::Wait(1);
    if (qe::Collider* c = solid.Get()) c->SetEnabled(true);
    if (auto* animator = Owner().Get<kit::Animator>()) animator->SetTrigger("Highlight");
    _crumbling = false;
}
