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

// The level-100 boss, first stage: a flying shade that bobs between the arena's floor and ceiling, fires
// aimed volleys, then dashes at the hero and flies back. Its first death is not the end: it revives as the
// second stage (Boss100End).
class BossLevel100 : public qe::Component, public qe::SceneSingleton<BossLevel100> {
public:
    std::string bullet;
    qe::Vec2 dirPlayer{};
    qe::Ref<qe::SceneObject> player;
    bool isDead = false;
    std::string Attack;
    qe::Vec3 positionInit{};
    bool isDash = false;
    float dir = 1;
    int trackIndex = 1;
    std::string nameFlying = "Fly", nameAttack = "Attack", nameDash = "Dash", nameDie = "Die";
    int count = 0;
    qe::Ref<qe::SceneObject> boss1, boss2;
    qe::Ref<qe::SceneObject> positionBullet;
    qe::Ref<qe::SceneObject> textDash;
    int routinesStarted = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnSensorEnter(qe::Collider& other) override;
    void Flip() { dir = -dir; }
    void BoostSpeed();
    void ResetPosition();
    void ShootFire(int numberFire, qe::Vec3 positionShot);
    virtual void Dead();
    void Retrive();
    void Handle2Boss();
    void ShowDialogWin();
    void DelayRigid();

protected:
    virtual qe::Routine AttackRoutine();
    virtual void Volley(int count);
    void StartAttack();
    void DieCommon();
    bool _started = false;
    bool _fallen = false;
};
