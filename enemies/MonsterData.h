#pragma once
#include "engine/Component.h"

// Scales the enemy's health and touch damage with the level number and the map hero's defence.
class MonsterData final : public qe::Component {
public:
    int Id = 0;
    int Level = 0;
    int HPBase = 20;
    int AttackBase = 10;
    bool IsBoss = false;

    void OnStart() override;
    void SetStats();
    // The hero's defence the damage is reduced by (the map hero's, 0 without one).
    static int HeroDefense();
    static int HealthAt(int hpBase, int l, bool isBoss);
    static int AttackAt(int attackBase, int l, int defense, bool isBoss);
    // The touch damage after scaling, which the enemy's projectiles carry too.
    int CurrentDamage() const { return _damage < 0 ? AttackBase : _damage; }

private:
    int _damage = -1;
};
