#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace qe {
class SceneObject;
}

// The flying boss: a winged fire drake that follows the hero through the air and, once close enough, halts
// with a screech and spits a fireball straight at the hero.
class AIBoss5 final : public qe::Component, public qe::SceneSingleton<AIBoss5> {
public:
    std::string bullet;
    qe::Ref<qe::SceneObject> positionBullet;
    qe::Vec2 dirPlayer{};
    static inline bool isAttack = false;
    float DistanceAttack = 12;
    std::string soundFly, soundBullet;
    qe::Ref<qe::SceneObject> particleFire;
    int trackIndex = 1;
    bool isDead = false;
    // The flying movement: it closes in on a point above the hero at `speed` (Speed when flying).
    float Speed = 5;
    float speed = 5;
    // It hangs level with the hero's head three units off: out of its touch, within a knife's and the
    // sword's reach. Fast enough to get there between two shots.
    qe::Vec2 hoverOffset{3, 0.8f};
    float shotSpeed = 7;

    void OnCreate() override;
    void OnUpdate() override;
    void Dead();
    void CallWin();

private:
    qe::Routine AttackRoutine();
    void Fly();
    bool _fallen = false;
};
