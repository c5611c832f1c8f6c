/*
 * Makes the body non-kinematic after the delay, so that physics takes it over and it can drop.
 */
#include "enemies/traps/FurnitureFalling.h"

#include "engine/SceneObject.h"
#include "engine/physics/Body.h"

void FurnitureFalling::OnStart() { Schedule(&FurnitureFalling::Fall, delayFalling); }

void FurnitureFalling::Fall() {
    if (auto* body = Owner().Get<qe::Body>()) body->SetKinematic(false);
}
