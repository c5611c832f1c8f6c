/*
 * Switches the effect once a second by the hero's distance in x and y, ignoring depth. With no
 * hero the distance counts as 0, which keeps the effect live for any positive limit.
 */
#include "enemies/DistanceManager.h"

#include "enemies/CameraVisible.h"
#include "engine/SceneObject.h"

void DistanceManager::OnStart() { ScheduleRepeating(&DistanceManager::CheckDistance, 1, 1); }

void DistanceManager::CheckDistance() {
    qe::SceneObject* effect = particles.Get();
    if (!effect) return;
    qe::SceneObject* hero = FindHero(GetWorld(), _player);
    const float d = hero ? (hero->GetTransform().Position().XY() - GetTransform().Position().XY()).Length() : 0;
    effect->SetLive(d < Distance);
}
