#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class TextEffect;

// Shows the damage numbers of the enemy it sits on.
class DamageEffect final : public qe::Component {
public:
    std::string textDamage = "Gui/TextEffect";
    qe::Vec3 TextEffectOffset{0, 0, 0};
    qe::Vec3 HealthBarOffset{0, 1, 0};
    std::string CoinsSpawn;
    TextEffect* textDmg = nullptr;

    void SpawnText(int dmg, bool isOneShot, bool isCrit);
};
