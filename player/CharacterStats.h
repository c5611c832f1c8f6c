#pragma once
#include "engine/Component.h"

namespace kit {
class Health;
}
class CharacterHandleWeaponCustom;

// The hero's numbers from the map hero's saved record: maximum health and the damage of its weapons.
class CharacterStats final : public qe::Component {
public:
    // Used when no map hero is loaded (tests, tools) or its record holds 0.
    static constexpr int kFallbackHealth = 100;
    static constexpr int kFallbackAttack = 10;

    kit::Health* health = nullptr;
    CharacterHandleWeaponCustom* charHandleWP = nullptr;
    int Attack = 0;

    static int SelectedAttack();
    static int SelectedHealth();

    void SetPower();
    void SetDamage();
    // The potion tutorial of level 2 has ended: back to the hero's full health.
    void SetHealthTutPotion();

    void OnCreate() override;
    void OnStart() override;
};
