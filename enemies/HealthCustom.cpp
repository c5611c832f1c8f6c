#include "enemies/HealthCustom.h"

#include "core/CustomGameEvent.h"
#include "enemies/DamageEffect.h"
#include "enemies/EnemyFlyPath.h"
#include "enemies/EnemyMeleeAttack.h"
#include "enemies/EnemyModel.h"
#include "enemies/HealthBarCustom.h"
#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/physics/Body.h"
#include "kit/KitAudio.h"
#include "level/GUIManagerCustom.h"
#include "level/GameManagerCustom.h"

qe::Vec2 HealthCustom::CoinForce(int i, int numberCoins) {
    const int h = numberCoins / 2;
    return {1.5f * static_cast<float>(i) - static_cast<float>(h), static_cast<float>(i - h + 8)};
}

// The shown number is the whole part, and that whole part is taken a second time: enemies are tuned for
// it, so a hit of d costs 2·d while the number reads d.
void HealthCustom::LoseHealth(float damage) {
    kit::Health::LoseHealth(damage);
    if (damage != 0) HandleDamage(static_cast<int>(damage));
}

// Even a hit of 0 flickers an enemy in its hit colour.
qe::Color HealthCustom::HitTint(float /*damage*/) const { return flickerColor; }

void HealthCustom::OnSurvivedHit(float damage) {
    if (damage != 0) EnemyModel::PlayHit(Owner());
}

void HealthCustom::HandleDamage(int damage) {
    if (damageEffect) damageEffect->SpawnText(damage, false, false);
    CurrentHealth -= static_cast<float>(damage);
}

void HealthCustom::Die() {
    const qe::Vec3 at = GetTransform().Position();
    if (!DamageSfxDead.empty()) kit::KitAudio::Play(DamageSfxDead, at);
    // The coins leave from the body, clear of the ground under the feet: a coin starting inside a tile
    // would fall through it.
    const qe::Vec3 from = at + qe::Vec3{0, 0.5f, 0};
    for (int i = 0; i < NumberCoins && !coins.empty(); ++i)
        if (qe::SceneObject* coin = qe::Pools::Spawn("Bullet", coins, from))
            if (auto* body = coin->Get<qe::Body>()) body->SetVelocity(CoinForce(i, NumberCoins));
    if (isBoss) {
        // The forest boss hears its death through onDead until the boss encounter lands.
    } else if (isBat) {
        if (enemyBat) enemyBat->Dead();
    } else if (enemyAttack) {
        enemyAttack->Dead(0);
    }
    onDead.Raise();
    if (GameManagerCustom* game = GameManagerCustom::Instance()) {
        game->monsters += 1;
        if (GUIManagerCustom* gui = GUIManagerCustom::Instance()) gui->UpdateMonster(game->monsters);
    }
    if (auto* bar = Owner().Get<HealthBarCustom>()) bar->Hide();
    CurrentHealth = 0;
    CustomGameEvent::Trigger(CustomGameEventTypes::CoinWhenMonsterDead);
    Kill();
}

void HealthCustom::Kill() {
    DamageDisabled();
    if (!DeathEffect.empty()) {
        if (qe::SceneObject* effect = qe::Pools::Spawn("Bullet", DeathEffect, GetTransform().Position()))
            effect->GetTransform().scale = GetTransform().scale;
    }
    const std::string keep = DeathEffect;
    // The base spawns the death effect on the particles pool; here it came from the bullet pool above.
    DeathEffect.clear();
    kit::Health::Kill();
    DeathEffect = keep;
}

// Enemies never turn invulnerable: every hit of a combo lands.
void HealthCustom::DamageDisabled() {
    if (!Owner().HasTag("Enemies")) Invulnerable = true;
}

void HealthCustom::UpdateHealthBar(bool show) {
    if (auto* bar = Owner().Get<HealthBarCustom>()) bar->ShowFor(show);
}
