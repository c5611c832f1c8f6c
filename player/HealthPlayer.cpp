/*
 * Runs a hit from the guards through the health change and its effects to death. Damage announces
 * the hit before the death branch, so listeners hear of a fatal blow before the owner is handed on
 * or killed. DamageDisabled raises the flag that Damage tests first.
 */
#include "player/HealthPlayer.h"

#include "core/DelegateManager.h"
#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "kit/Character.h"
#include "kit/HurtEvent.h"
#include "kit/KitAudio.h"
#include "kit/LevelManager.h"

void HealthPlayer::Damage(float damage, qe::SceneObject* instigator, float flickerDuration,
                          float invincibilityDuration) {
    if (Invulnerable) return;
    // An owner at zero health does not die twice, though with an InitialHealth of 0 hits still go
    // through.
    if (CurrentHealth <= 0 && InitialHealth != 0) return;
    const float previous = CurrentHealth;
    CurrentHealth -= damage;
    if (invincibilityDuration > 0) {
        DamageDisabled();
        StartRoutine(DamageEnabled(invincibilityDuration));
    }
    // Listeners get the raw result: 10 health less 25 damage reports -15, as the reset to 0 comes
    // later.
    kit::HurtEvent::Trigger(_character, instigator, CurrentHealth, damage, previous);
    if (invincibilityDuration <= 0) PlayHitSfx();
    if (!DamageEffect.empty()) qe::Pools::Spawn("Particles", DamageEffect, GetTransform().Position());
    if (FlickerSpriteOnHit) StartFlicker(flickerDuration);
    UpdateHealthBar(true);
    if (CurrentHealth > 0) return;
    kit::KitAudio::Play(DamageSfxDead, GetTransform().Position());
    CurrentHealth = 0;
    if (_character && _character->IsPlayer() && _character->PlayerID == "Player1") {
        if (kit::LevelManager* level = kit::LevelManager::Instance()) level->KillPlayer(_character);
        DelegateManager::dlgWinLose.Raise(false);
    } else {
        Kill();
    }
}

// Owners tagged "Enemies" keep taking hits even when a hit carries an invincibility duration.
void HealthPlayer::DamageDisabled() {
    if (!Owner().HasTag("Enemies")) Invulnerable = true;
}
