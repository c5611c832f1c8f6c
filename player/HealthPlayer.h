#pragma once
#include <string>

#include "kit/Health.h"

// The hero's health: a fatal hit hands the hero to the level manager and reports the loss on the hub,
// which starts the revive flow; anything else that carries it simply dies.
class HealthPlayer : public kit::Health {
public:
    std::string DamageSfxDead;

    void Damage(float damage, qe::SceneObject* instigator, float flickerDuration, float invincibilityDuration) override;
    void DamageDisabled() override;
};
