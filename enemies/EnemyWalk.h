#pragma once
#include "engine/Component.h"

namespace kit {
class RunAbility;
}

// Walks its character left for good (no turning): a stream of walkers pouring from one side.
class EnemyWalk final : public qe::Component {
public:
    float walkSpeed = 2;

    void OnStart() override;
    void OnUpdate() override;

private:
    kit::RunAbility* _run = nullptr;
};
