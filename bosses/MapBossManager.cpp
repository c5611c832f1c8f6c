/*
 * Runs the opening of a boss fight as a chain of routines. A player entering the sensor reaches
 * TriggerBoss, which prepares the arena at once and starts ShowBoss; that waits a second, brings
 * the boss in and starts Hazards. The owner's own collider doubles as the record that the fight
 * has begun.
 */
#include "bosses/MapBossManager.h"

#include "bosses/AIBossForest.h"
#include "bosses/BossKit.h"
#include "engine/Pools.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "kit/CameraController.h"
#include "level/LevelManagerCustom.h"

void MapBossManager::OnStart() {
    if (!levelManager) levelManager = qe::Ref<LevelManagerCustom>(LevelManagerCustom::Instance());
    if (!cameraController)
        cameraController = qe::Ref<kit::CameraController>(GetWorld().FindFirst<kit::CameraController>());
}

void MapBossManager::OnSensorEnter(qe::Collider& other) {
    if (other.Owner().HasTag("Player")) TriggerBoss();
}

void MapBossManager::TriggerBoss() {
    auto* own = Owner().Get<qe::Collider>();
    // A disabled collider means the fight has already started, since this method switches it off
    // further down.
    if (own && !own->Enabled()) return;
    // The extend is half the arena's size: centre 10 and extend 4 on an axis give bounds from 6 to
    // 14.
    const kit::LevelBounds arena{levelBoundCenter.XY() - levelBoundExtend.XY(),
                                 levelBoundCenter.XY() + levelBoundExtend.XY()};
    // Stored before the camera is called, so whatever it reads from the manager is already the
    // arena.
    if (levelManager) levelManager->Bounds = arena;
    if (cameraController) cameraController->GetLevelBounds();
    if (coll1) coll1->SetLive(true);
    if (coll2) coll2->SetLive(true);
    StartRoutine(ShowBoss());
    if (own) own->SetEnabled(false);
    HideConsumableButtons();
}

// The tutorial overlay's potion, shield and magnet buttons have no place in the boss fight.
void MapBossManager::HideConsumableButtons() {
    for (const char* name : {"ButtonPotion", "ButtonShield", "ButtonMargnet"})
        if (qe::SceneObject* button = GetWorld().FindByName(name)) button->SetLive(false);
}

qe::Routine MapBossManager::ShowBoss() {
    co_await qe::Wait(1);
    if (!boss) co_return;
    boss->SetLive(true);
    // Started on the boss's own component, so that the routine belongs to the boss and not to this
    // trigger. A boss without AIBossForest still gets the hazards.
    if (auto* forest = boss->Get<AIBossForest>()) forest->StartRoutine(forest->ShowBoss());
    StartRoutine(Hazards());
}

qe::Routine MapBossManager::Hazards() {
    co_await qe::Wait(1);
    while (!listPos.empty()) {
        // The size is passed as the upper end and must itself never be drawn: three places allow
        // 0, 1 and 2.
        const qe::Ref<qe::SceneObject>& place =
            listPos[static_cast<size_t>(qe::Random::Range(0, static_cast<int>(listPos.size())))];
        if (place && !bullet.empty()) {
            if (qe::SceneObject* hazard = qe::Pools::Spawn(BossKit::kPool, bullet, place->GetTransform().Position())) {
                // Switched on at every spawn, because a pooled hazard can come back with children
                // that were turned off in its last use.
                for (size_t i = 0; i < 3 && i < hazard->GetTransform().ChildCount(); ++i)
                    hazard->GetTransform().ChildAt(i)->Owner().SetLive(true);
                hazard->SetParent(&Owner());
                co_await qe::Wait(4);
                // The hazard may have gone back to the pool by itself during the four seconds.
                if (qe::Pools::IsSpawned(*hazard)) qe::Pools::Despawn(*hazard);
                continue;
            }
        }
        // Reached when the place is unset, no template is named or the spawn fails. Without this
        // wait the loop would spin without ever yielding.
        co_await qe::Wait(4);
    }
}
