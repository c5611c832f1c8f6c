#pragma once
#include <string>

#include "enemies/TypeMonster.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/LayerSet.h"
#include "kit/KitLayers.h"
#include "player/CharacterAnimSet.h"

namespace kit {
class RunAbility;
}

// The melee walker: it walks (its patrol turns it), and when its sight ray finds the hero it stops, winds
// up and strikes with its hit box (or shoots), then recovers and looks again.
class EnemyMeleeAttack : public qe::Component {
public:
    static inline qe::Ref<EnemyMeleeAttack> Instance;

    float ViewDistance = 1.5f;
    qe::LayerSet MoveOnSightLayer{kit::Layers::Player};
    qe::Vec3 offsetRaycast{0, 0.6f, 0};
    int dirRaycast = -1;
    int dirRaycastY = 1;
    float valueScale = 8.5f;
    int IdDead = 0;
    float EnableDmg = 0.2f;
    TypeMonster monsterCurrent = TypeMonster::MonsterAttack;
    qe::Ref<qe::SceneObject> weapon;
    std::string bullet = "Enemies/Bullet";
    qe::Ref<qe::SceneObject> positionBullet;
    qe::Vec2 Speed{8, 0};
    float direction = 1;
    bool isDead = false;
    qe::Ref<qe::SceneObject> player;
    CharacterAnimSet animSet;
    float walkSpeed = 3;  // the speed it walks at while it sees nobody

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    qe::Routine AttackAction();
    void Dead(int id);
    void SetDisable();
    void Flip();
    float DistanceToHero();
    bool SeesHero() const;
    void SetMovementSpeed(float speed);
    float MovementSpeed() const;

private:
    void PlayAlive(const std::string& animation, bool loop = true);
    void Shoot();

    kit::RunAbility* _run = nullptr;
};
