#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "kit/Jumper.h"

namespace kit {
class PlatformController;
}

// The spring pad: every physics step a controller stays on it, it is thrown up again, its top speed is
// raised to 40 and, two seconds later, set to 20.
class JumperCustom : public kit::Jumper {
public:
    static constexpr float kLaunchMaxVelocity = 40;
    static constexpr float kSettledMaxVelocity = 20;

    std::string sound = "Spring";

    void OnSensorStay(qe::Collider& other) override;

private:
    qe::Routine SettleMaxVelocity(qe::Ref<kit::PlatformController> controller);
};
