#pragma once
#include <string>

#include "kit/Health.h"

class DamageEffect;
class EnemyMeleeAttack;
class EnemyFlyPath;
class AIBossForest;

// An enemy's health: a damage number for every hit, coins scattered on death, the death handed to the
// enemy's behaviour, the kill counted for the level.
class HealthCustom : public kit::Health {
public:
    std::string coins = "Enemies/Coin";  // template on the "Bullet" pool
    int NumberCoins = 3;
    std::string DamageSfxDead;
    int Id = 0;
    ::DamageEffect* damageEffect = nullptr;
    EnemyMeleeAttack* enemyAttack = nullptr;
    EnemyFlyPath* enemyBat = nullptr;
    AIBossForest* aiBoss = nullptr;
    bool isBat = false;
    bool isBoss = false;
    // Told about the death when the behaviour is none of the three above (flyers, shooters, frogs).
    qe::Event<> onDead;

    void HandleDamage(int damage);
    void Kill() override;
    void DamageDisabled() override;
    void UpdateHealthBar(bool show) override;

    // The launch velocity of coin i of n: a fan from left to right, each a little higher.
    static qe::Vec2 CoinForce(int i, int numberCoins);

protected:
    void LoseHealth(float damage) override;
    qe::Color HitTint(float damage) const override;
    void OnSurvivedHit(float damage) override;
    void OnLethalDamage() override { Die(); }

private:
    void Die();
};
