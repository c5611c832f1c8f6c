/*
 * Carries the saved hero record into play. Health is written straight into kit::Health, while
 * damage waits in Attack for its readers. OnCreate looks up the sibling components, and OnStart
 * repeats a lookup that found nothing before SetPower uses them.
 */
#include "player/CharacterStats.h"

#include "core/DataManager.h"
#include "engine/SceneObject.h"
#include "kit/Health.h"
#include "player/CharacterHandleWeaponCustom.h"

int CharacterStats::SelectedAttack() {
    // A missing manager yields 0, so it ends in the same fallback as an empty record.
    const int attack = DataManager::HasInstance() ? DataManager::Instance()->HeroDataSave.Attack : 0;
    return attack > 0 ? attack : kFallbackAttack;
}

int CharacterStats::SelectedHealth() {
    const int hp = DataManager::HasInstance() ? DataManager::Instance()->HeroDataSave.Health : 0;
    return hp > 0 ? hp : kFallbackHealth;
}

void CharacterStats::OnCreate() {
    health = Owner().Get<kit::Health>();
    charHandleWP = Owner().Get<CharacterHandleWeaponCustom>();
}

void CharacterStats::OnStart() {
    if (!health) health = Owner().Get<kit::Health>();
    if (!charHandleWP) charHandleWP = Owner().Get<CharacterHandleWeaponCustom>();
    SetPower();
}

void CharacterStats::SetPower() {
    if (health) {
        const float hp = static_cast<float>(SelectedHealth());
        // The three values are set together so that the hero starts full, with the maximum
        // matching the record.
        health->InitialHealth = health->CurrentHealth = health->MaximumHealth = hp;
        health->UpdateHealthBar(false);
    }
    SetDamage();
}

// Sword damage is set on every weapon change and each thrown knife takes it when it starts; this keeps
// the value they read.
void CharacterStats::SetDamage() { Attack = SelectedAttack(); }

void CharacterStats::SetHealthTutPotion() {
    if (!health) return;
    // Refills the current value and leaves the maximum as SetPower set it.
    health->CurrentHealth = static_cast<float>(SelectedHealth());
    health->UpdateHealthBar(true);
}
