#pragma once
#include "engine/Math.h"

namespace kit {

// How a platform controller falls and how fast it may go.
struct PlatformControllerSettings {
    float Gravity = -30;            // units/s²; negative pulls down
    qe::Vec2 MaxVelocity{100, 20};  // caps |speed| on each axis
    float maximumSlopeAngle = 50;   // degrees a character can walk up
    float fallMultiplier = 1;       // extra gravity while falling, for a snappier arc
};

}  // namespace kit
