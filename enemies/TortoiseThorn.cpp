/*
 * Alternates between thorns in and thorns out in one routine that ends on death.
 */
#include "enemies/TortoiseThorn.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"

void TortoiseThorn::Begin() {
    SetThorns(false);
    StartRoutine(Cycle());
}

void TortoiseThorn::SetThorns(bool out) {
    _out = out;
    if (qe::SceneObject* t = thorns.Get()) t->SetLive(out);
    // The thorns and the body's collider swap, so one is on while the other is off.
    if (auto* box = Owner().Get<qe::Collider>()) box->SetEnabled(!out);
}

qe::Routine TortoiseThorn::Cycle() {
    while (!isDead) {
        co_await qe::Wait(0.6f);
        Play(animSet.Attack, false);
        co_await qe::Wait(0.5f);
        if (isDead) break;
        SetThorns(true);
        co_await qe::Wait(2);
        // Death is checked after the wait, so a tortoise killed meanwhile is not put back to idle.
        if (isDead) break;
        Play(animSet.Idle);
        SetThorns(false);
    }
}
