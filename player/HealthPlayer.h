#pragma once
#include <string>

#include "kit/Health.h"

// The hero's health: a fatal hit plays its own sound and hands the hero of "Player1" to the level manager
// and reports the loss on the hub, which starts the revive flow; anything else that carries it simply dies.
class HealthPlayer : public kit::Health {
public:
    std::string DamageSfxDead = "HeroDeath";

    void DamageDisabled() override;

protected:
    void OnLethalDamage() override;
};
