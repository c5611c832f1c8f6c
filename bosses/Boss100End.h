#pragma once
#include "bosses/BossLevel100.h"

// The level-100 boss's second stage: the same cycle with a second muzzle, and its death ends the fight.
class Boss100End final : public BossLevel100 {
public:
    qe::Ref<qe::SceneObject> posShot2;

    void Dead() override;

protected:
    qe::Routine AttackRoutine() override;
    void Volley(int count) override;
};
