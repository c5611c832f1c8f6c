#pragma once
#include "enemies/EnemyBase.h"

// A walking worm with a gun: it stops to fire a burst of `numberBullet` shots when it sees the hero.
class WormGun final : public EnemyBase {
public:
    int dirRaycast = -1;
    qe::Vec3 offsetRaycast{0, 0.5f, 0};
    std::string nameAnimRun = "Running";
    std::string bullet = "Enemies/Bullet";
    qe::Ref<qe::SceneObject> positionBullet;
    int numberBullet = 3;
    float bulletSpeed = 9;

    WormGun() { ViewDistance = 8; }

protected:
    void Begin() override;

private:
    qe::Routine Cycle();
    void Shot();
};
