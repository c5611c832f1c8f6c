/*
 * Throws a controller upward at a speed worked out from a height, and changes its speed limit
 * around the throw.
 */
#include "player/JumperCustom.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/Animator.h"
#include "kit/KitAudio.h"
#include "kit/PlatformController.h"

void JumperCustom::OnSensorStay(qe::Collider& other) {
    auto* controller = other.Owner().Get<kit::PlatformController>();
    if (!controller) return;
    if (auto* animator = Owner().Get<kit::Animator>()) animator->SetTrigger("Spring");
    controller->Parameters.MaxVelocity.y = kLaunchMaxVelocity;
    StartRoutine(SettleMaxVelocity(qe::Ref<kit::PlatformController>(controller)));
    kit::KitAudio::Play(sound, GetTransform().Position());
    // sqrt(2 * g * h) is the speed that just reaches height h, so Gravity must be negative: a
    // boost of 8 with gravity -25 gives sqrt(400) = 20.
    controller->SetVerticalSpeed(std::sqrt(JumpPlatformBoost * -2 * controller->Parameters.Gravity));
}

qe::Routine JumperCustom::SettleMaxVelocity(qe::Ref<kit::PlatformController> controller) {
    co_await qe::Wait(2.0f);
    // The controller may be gone after the wait, hence the Ref.
    if (kit::PlatformController* c = controller.Get()) c->Parameters.MaxVelocity.y = kSettledMaxVelocity;
}
