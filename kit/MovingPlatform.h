#pragma once
#include "kit/PathMovement.h"

namespace kit {

// A platform on a path that carries whatever stands on it. Its object sits on the MovingPlatforms layer
// (solid) or MovingOneWayPlatforms (jump up through it); its collider is the one it carries on.
class MovingPlatform : public PathMovement {
public:
    // Waits this long where a back-and-forth path turns, so that boarding is easy.
    float pauseAtEnds = 0.4f;

    void OnFixedStep() override;

private:
    float _wait = 0;
    int _lastDirection = 1;
};

}  // namespace kit
