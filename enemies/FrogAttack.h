#pragma once
#include "enemies/EnemyBase.h"

// A frog that shoots its tongue out while the hero is in front of it.
class FrogAttack final : public EnemyBase {
public:
    qe::Vec3 MoveOnSightRayOffset{0, 0.4f, 0};
    qe::Ref<qe::SceneObject> Tongue;

    FrogAttack() { ViewDistance = 10; }
    void OnUpdate() override;
};
