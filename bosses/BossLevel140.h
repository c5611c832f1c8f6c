#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/physics/LayerSet.h"
#include "engine/physics/RayHit.h"

namespace qe {
class SceneObject;
}

// The level-140 boss: an armoured brute that walks at the hero, strikes whatever its sight ray finds ahead,
// and every seven seconds stops for a ranged skill: a fan of nine shots or a ground wave.
class BossLevel140 final : public qe::Component {
public:
    float ViewDistance = 10;
    qe::Vec3 MoveOnSightRayOffset{};
    qe::LayerSet MoveOnSightLayer{};
    qe::Ref<qe::SceneObject> meleeAttack;
    std::string skill1Left, skill1Right;
    qe::Ref<qe::SceneObject> posSkil1Left, posSkill1Right;
    qe::Vec2 dir{};
    bool isSkill = false;
    std::optional<qe::RayHit> raycast;
    qe::Ref<qe::SceneObject> player;
    int trackIndex = 1;
    bool isDead = false;
    std::string bullet;
    qe::Ref<qe::SceneObject> positionBullet;
    float speed = 0;
    float shotSpeed = 7, skillSpeed = 8;
    int groundSkills = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void AttackMelee();
    void DelayAttack();
    void ShootFire(int numberFire);
    void Shoot();
    void DelaySkill();
    void DelayRigid();
    void Dead();
    void CallWin();

private:
    qe::Routine AttackRoutine();
    bool _started = false;
};
