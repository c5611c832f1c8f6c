/*
 * Throws a platform controller upwards while it stays in the sensor, and ignores other colliders.
 */
#include "kit/Jumper.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/PlatformController.h"

namespace kit {

void Jumper::OnSensorStay(qe::Collider& other) {
    auto* controller = other.Owner().Get<PlatformController>();
    if (!controller) return;
    // Reaching height h takes a speed of sqrt(2 * h * g): a boost of 5 under gravity -10 gives 10.
    controller->SetVerticalSpeed(std::sqrt(2 * JumpPlatformBoost * std::fabs(controller->Parameters.Gravity)));
}

}  // namespace kit
