#pragma once
#include "enemies/EnemyBase.h"

// A walker with a club: while it sees the hero within 30 it swings (one of two swings) with its hit box,
// otherwise it walks on.
class CharacterHandleWeaponMonster final : public EnemyBase {
public:
    int dirRaycast = -1;
    qe::Vec3 offsetRaycast{0, 0.6f, 0};
    std::string nameAnimRun = "Running";
    qe::Ref<qe::SceneObject> meleeAttack;

    CharacterHandleWeaponMonster() { ViewDistance = 2.2f; }

protected:
    void Begin() override;

private:
    qe::Routine Cycle();
    void SetHitBox(bool on);
};
