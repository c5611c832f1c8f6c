#pragma once
#include "enemies/EnemyBase.h"

// A flyer that chases the hero in a straight line once it is within 40, and dozes beyond that.
class EnemyFly final : public EnemyBase {
public:
    float Speed = 3;
    float speed = 0;
    float scaleX = 1;

    void OnUpdate() override;
    void CheckDistance();

protected:
    void Begin() override;

private:
    void Wake(bool on);
    bool _awake = true;
};
