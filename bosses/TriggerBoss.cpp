/*
 * Halts the boss for a while through routines started on the boss itself, while the timing runs
 * here.
 */
#include "bosses/TriggerBoss.h"

#include "bosses/AIBossForest.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"

void TriggerBoss::OnSensorEnter(qe::Collider& other) {
    if (other.Owner().HasTag("Enemies")) StartRoutine(Pause());
}

qe::Routine TriggerBoss::Pause() {
    co_await qe::Wait(0.2f);
    AIBossForest* forest = boss ? boss->Get<AIBossForest>() : nullptr;
    if (!forest || forest->isDead) co_return;
    forest->StartRoutine(forest->StopMove());
    co_await qe::Wait(5);
    // Checked again, because the boss may have died or been removed during the wait.
    if (boss && !forest->isDead) forest->StartRoutine(forest->Moving());
}
