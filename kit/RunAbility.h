#pragma once
#include "kit/Ability.h"

namespace kit {

// Running left and right. The speed eases toward the input with separate rates for speeding up, slowing
// down and turning, on the ground and in the air, which gives quick starts, short skids and air control.
class RunAbility : public Ability {
public:
    float walkSpeed = 7;
    float acceleration = 70;
    float deceleration = 90;
    float airAcceleration = 45;
    float airDeceleration = 20;
    float turnBoost = 1.6f;
    float movementSpeedMultiplier = 1;
    bool readInput = true;

    // The input for this frame, for AI and code (readInput false).
    void SetHorizontalMove(float value) { _horizontalMovement = value; }
    float MoveInput() const { return _horizontalMovement; }
    void ResetHorizontalSpeed();

    void HandleInput() override;
    void ProcessAbility() override;
    void AfterStep() override;
    void InitializeAnimatorParameters() override;
    void UpdateAnimator() override;
    void Reset() override { _horizontalMovement = 0; }

protected:
    bool canMove() const;
    void UpdateGroundState();

    float _horizontalMovement = 0;
};

}  // namespace kit
