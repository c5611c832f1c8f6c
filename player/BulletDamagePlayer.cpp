/*
 * Reads the selected hero's attack once per enable and writes it to each touch-damage component
 * found below the owner.
 */
#include "player/BulletDamagePlayer.h"

#include "engine/SceneObject.h"
#include "kit/DamageOnTouch.h"
#include "player/CharacterStats.h"

void BulletDamagePlayer::OnEnable() {
    const float attack = static_cast<float>(CharacterStats::SelectedAttack());
    for (kit::DamageOnTouch* damage : Owner().AllBelow<kit::DamageOnTouch>(true)) damage->DamageCaused = attack;
}
