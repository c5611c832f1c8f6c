#pragma once
#include "enemies/EnemyBase.h"

// A small frog that hops at the hero's side of the level every 2 s and bounces back off walls; the frog
// boss's brood is one, and goes when the boss is dead.
class FrogJump final : public EnemyBase {
public:
    bool isFrogChild = true;
    qe::Vec2 velocityWall{4, 8};
    std::string DeathEffect;

    void OnUpdate() override;
    void OnSensorEnter(qe::Collider& other) override;

protected:
    void Begin() override;

private:
    qe::Routine Cycle();
    void BounceBack();
    void Vanish();
    bool _airborne = false;
};
