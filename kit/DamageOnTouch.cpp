/*
 * Checks a touched object's layer and health, pushes it away, then deals the damage and raises
 * onHit. Staying in contact calls the same path, and a target that is invulnerable or dead is
 * skipped before any push.
 */
#include "kit/DamageOnTouch.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/Health.h"
#include "kit/PlatformController.h"

namespace kit {

void DamageOnTouch::Touch(qe::Collider& other) {
    qe::SceneObject& target = other.Owner();
    if (!TargetLayerMask.Contains(target.Layer()) || &target == &Owner()) return;
    Health* health = target.Get<Health>();
    if (!health || health->Invulnerable || health->IsDead()) return;
    if (auto* controller = target.Get<PlatformController>();
        controller && (DamageCausedKnockbackForce.x != 0 || DamageCausedKnockbackForce.y != 0)) {
        // A target at x 2 touched by a source at x 5 is pushed left; equal positions push right.
        const float side = target.GetTransform().Position().x < GetTransform().Position().x ? -1.0f : 1.0f;
        controller->SetSpeed({DamageCausedKnockbackForce.x * side, DamageCausedKnockbackForce.y});
    }
    health->Damage(DamageCaused, &Owner(), invincibilityDuration, invincibilityDuration);
    onHit.Raise(*health);
}

}  // namespace kit
