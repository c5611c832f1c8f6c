/*
 * Ends a flight on objects tagged Ground, telling solid ground from one-way ledges by their layer.
 */
#include "player/SwordHitSomething.h"

#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/KitLayers.h"
#include "kit/Shot.h"

void SwordHitSomething::OnSensorEnter(qe::Collider& other) {
    if (!other.Owner().HasTag("Ground")) return;
    const int layer = other.Owner().Layer();
    if (layer == kit::Layers::OneWayPlatforms || layer == kit::Layers::MovingOneWayPlatforms) return;
    if (!effectHit.empty()) qe::Pools::Spawn("Bullet", effectHit, GetTransform().Position());
    // A Shot is ended through its own Stop; an owner without one is just switched off.
    if (kit::Shot* shot = Owner().Get<kit::Shot>())
        shot->Stop();
    else
        Owner().SetLive(false);
}
