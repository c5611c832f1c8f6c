/*
 * Shows a damage number at the enemy's position plus an offset, shifted sideways at random by up
 * to 0.2 so repeated hits do not all land on one spot.
 */
#include "enemies/DamageEffect.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "level/TextEffect.h"

void DamageEffect::SpawnText(int dmg, bool isOneShot, bool isCrit) {
    const float r = qe::Random::Range(-0.2f, 0.2f);
    const qe::Vec3 at = GetTransform().Position() + TextEffectOffset + qe::Vec3{r, 0, 0};
    textDmg = TextEffect::Show(GetWorld(), at, dmg, isOneShot, isCrit, GetTransform().scale.x);
}
