/*
 * Answers two different tags: contact with "Player" sets the owner's box to fixedSize, while
 * "FixColliderPlayer" leaving sets the controller's vertical speed limit to maxVertical.
 */
#include "enemies/FixVelocityMonster.h"

#include "engine/SceneObject.h"
#include "engine/physics/RectCollider.h"
#include "kit/PlatformController.h"

void FixVelocityMonster::OnSensorStay(qe::Collider& other) {
    if (!other.Owner().HasTag("Player")) return;
    if (auto* box = Owner().Get<qe::RectCollider>()) box->SetSize(fixedSize);
}

void FixVelocityMonster::OnSensorExit(qe::Collider& other) {
    if (!other.Owner().HasTag("FixColliderPlayer")) return;
    if (auto* controller = Owner().Get<kit::PlatformController>()) controller->Parameters.MaxVelocity.y = maxVertical;
}
