/*
 * Sets z once at start and keeps x and y.
 */
#include "enemies/traps/PositionPlatform.h"

#include "engine/SceneObject.h"

void PositionPlatform::OnStart() {
    qe::Vec3 at = GetTransform().Position();
    at.z = 5;
    GetTransform().SetPosition(at);
}
