/*
 * Clears the shared magnet flag when a collider of an object tagged Player enters.
 */
#include "player/MargnetTrigger.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "player/MargnetItem.h"

void MargnetTrigger::OnSensorEnter(qe::Collider& other) {
    if (other.Owner().HasTag("Player")) MargnetItem::isHit = false;
}
