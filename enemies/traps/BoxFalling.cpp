/*
 * Sets the owner's gravity scale to 0.5 once the delay has passed, if it has a body.
 */
#include "enemies/traps/BoxFalling.h"

#include "engine/SceneObject.h"
#include "engine/physics/Body.h"

void BoxFalling::OnStart() { Schedule(&BoxFalling::Fall, timeDelay); }

void BoxFalling::Fall() {
    if (auto* body = Owner().Get<qe::Body>()) body->SetGravityScale(0.5f);
}
