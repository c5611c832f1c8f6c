#pragma once
#include <vector>

#include "kit/PathMovement.h"
#include "player/CharacterAnimSet.h"

// A flyer on a path (a bat): it turns at the listed path points and at the first one, and when beaten it
// tumbles down and is gone 4 s later.
class EnemyFlyPath final : public kit::PathMovement {
public:
    std::vector<int> ListFlipPoint;
    bool FlipX = true;
    bool FlipY = false;
    CharacterAnimSet animSet;
    bool isDead = false;

    void OnStart() override;
    void OnFixedStep() override;
    void Dead();
    void SetDisable();

private:
    void FlipOnce();
    int _lastIndex = -1;
    float _fallSpeed = 0;
};
