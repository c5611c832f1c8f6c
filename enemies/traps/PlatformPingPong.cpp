/*
 * Sets up the object's moving platform once at start and leaves the motion to it. Going from y 1
 * to `posMove` 5 in 2 s gives a speed of 2; a `timeMove` of zero or less gives 0.
 */
#include "enemies/traps/PlatformPingPong.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "kit/MovingPlatform.h"

void PlatformPingPong::OnStart() {
    auto* path = Owner().Get<kit::MovingPlatform>();
    if (!path) return;
    const float rise = posMove - GetTransform().Position().y;
    path->PathElements = {{0, 0}, {0, rise}};
    path->cycleOption = kit::CycleOptions::BackAndForth;
    path->pauseAtEnds = 0;
    path->MovementSpeed = timeMove > 0 ? std::fabs(rise) / timeMove : 0;
}
