#pragma once
#include "enemies/EnemyBase.h"

// A standing wizard: it keeps turning to the hero and casts an orb at it when it sees it within 30.
class Wizard final : public EnemyBase {
public:
    std::string bullet = "Enemies/Bullet";
    qe::Ref<qe::SceneObject> positionBullet;
    qe::Vec3 offsetRaycast{0, 0.8f, 0};
    float bulletSpeed = 8;

    Wizard() { ViewDistance = 10; }

protected:
    void Begin() override;

private:
    qe::Routine Cycle();
    void TurnToHero();
};
