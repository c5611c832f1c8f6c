/*
 * Scales the turn by the frame's time step, so the speed does not depend on frame rate.
 */
#include "enemies/traps/Rotate.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

void Rotate::OnUpdate() { GetTransform().angles.y += degreesPerSecond * qe::Time::Step(); }
