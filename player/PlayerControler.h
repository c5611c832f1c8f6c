#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/physics/LayerSet.h"

namespace qe {
class Body;
class SceneObject;
}  // namespace qe
namespace kit {
class Animator;
}

// A small hero of its own, outside the kit: a plain physics body that runs, jumps twice, stabs and throws,
// steered by four on-screen buttons (JumpUI, AttackUI, ShotUI, MoveUI).
class PlayerControler final : public qe::Component, public qe::ProcessSingleton<PlayerControler> {
public:
    float SpeedPlayer = 5;
    float jump = 12;
    float doubleJump = 10;
    qe::Ref<qe::SceneObject> GroundCheck;
    float groundedRadius = 0.2f;
    qe::LayerSet TypeLayer = qe::LayerSet::All();
    static inline bool grounded = false;
    bool isDoubleJump = false;
    float ShootRate = 0.5f;
    float speedBullet = 10;
    std::string bullet;  // projectile template, spawned on the "Bullet" pool
    std::string axisName = "Horizontal";

    bool shootTime() const { return _shootcurent <= 0; }
    void JumpPlayer();
    void AttackByKnife();
    void ShotBullet();
    void UpdateMovementHandlerUI(float direct);
    void SpawnBullet();

    void OnCreate() override { Claim(this); }
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedStep() override;

private:
    void Impulse(float value);
    bool Mirrored() const;

    float _shootcurent = 0;
    kit::Animator* _animator = nullptr;
    qe::Body* _body = nullptr;
};
