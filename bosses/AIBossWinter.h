#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace qe {
class SceneObject;
}

// The winter boss: a snow yeti that hops from wall to wall throwing ice skills to both sides, and after each
// bounce off the arena's edge, plants itself and blows bursts of snow bubbles.
class AIBossWinter final : public qe::Component, public qe::SceneSingleton<AIBossWinter> {
public:
    std::string bullet;
    qe::Ref<qe::SceneObject> positionBullet;
    bool isHit = false;
    std::string skill1Left, skill1Right;
    qe::Ref<qe::SceneObject> posSkil1Left, posSkill1Right;
    float speedX = 5, speedY = 15;
    bool isDead = false;
    int trackIndex = 1;
    float bubbleSpeed = 6, skillSpeed = 7;
    int bubbleRoutines = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnSensorEnter(qe::Collider& other) override;
    void OnSensorExit(qe::Collider& other) override;
    void Shoot();
    void Dead();
    void CallWin();

private:
    qe::Routine JumpRoutine();
    qe::Routine SnowBubbles();
    qe::Routine Burst(int count);
    void SetVelocity(qe::Vec2 v);
    bool _started = false;
    bool _fallen = false;
};
