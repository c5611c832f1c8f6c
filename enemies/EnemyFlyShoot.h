#pragma once
#include "enemies/EnemyBase.h"

// The shooting part of a flyer: within `DistanceAttack` it stops, fires one shot at the hero and rests.
// While any flying shooter attacks, every flyer that shoots hovers in place.
class EnemyFlyShoot final : public EnemyBase {
public:
    static inline bool isAttacking = false;

    float DistanceAttack = 8;
    std::string bullet = "Enemies/Bullet";
    qe::Ref<qe::SceneObject> positionBullet;
    float Speed = 3;

    void OnDisable() override;
    void Dead() override;

protected:
    void Begin() override;

private:
    qe::Routine Cycle();
    void SetFlyerSpeed(float value);
    bool _mine = false;
};
