#pragma once
#include "engine/Component.h"

// Puts its moving platform back where it started whenever the hero respawns, so that a platform the
// hero rode to its far end is waiting for him again at a checkpoint.
class MovingPlatformResetPosition final : public qe::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void ResetPlatform();
};
