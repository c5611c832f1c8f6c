#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/physics/LayerSet.h"

namespace kit {

class Health;

// Hurts the health of whatever on the target layers touches its trigger, with an optional knock-back.
class DamageOnTouch : public qe::Component {
public:
    float DamageCaused = 10;
    qe::LayerSet TargetLayerMask = qe::LayerSet::All();
    float invincibilityDuration = 0.5f;
    qe::Vec2 DamageCausedKnockbackForce{};
    qe::Event<Health&> onHit;

    void OnSensorEnter(qe::Collider& other) override { Touch(other); }
    void OnSensorStay(qe::Collider& other) override { Touch(other); }

protected:
    virtual void Touch(qe::Collider& other);
};

}  // namespace kit
