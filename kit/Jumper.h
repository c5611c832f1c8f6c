#pragma once
#include "engine/Component.h"

namespace kit {

// A spring pad: every step a controller stays in its trigger, it is thrown up to JumpPlatformBoost high.
class Jumper : public qe::Component {
public:
    float JumpPlatformBoost = 40;

    void OnSensorStay(qe::Collider& other) override;
};

}  // namespace kit
