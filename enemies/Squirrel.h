#pragma once
#include <vector>

#include "enemies/EnemyBase.h"

// A squirrel on a branch that lobs acorns at a hero within 15.
class Squirrel final : public EnemyBase {
public:
    std::string bullet = "Enemies/Acorn";
    qe::Ref<qe::SceneObject> positionBullet;
    std::vector<std::string> idleList{"Idle", "Idle2"};

protected:
    void Begin() override;

private:
    qe::Routine Cycle();
};
