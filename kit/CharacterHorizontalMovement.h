#pragma once
#include "kit/CharacterAbility.h"

namespace kit {

// Running left and right. The speed eases toward the input with separate rates for speeding up, slowing
// down and turning, on the ground and in the air, which gives quick starts, short skids and air control.
class CharacterHorizontalMovement : public CharacterAbility {
public:
    float WalkSpeed = 7;
    float Acceleration = 70;
    float Deceleration = 90;
    float AirAcceleration = 45;
    float AirDeceleration = 20;
    float TurnBoost = 1.6f;
    float MovementSpeedMultiplier = 1;
    bool ReadInput = true;

    // The input for this frame, for AI and code (ReadInput false).
    void SetHorizontalMove(float value) { _horizontalMovement = value; }
    float HorizontalMovementInput() const { return _horizontalMovement; }
    void ResetHorizontalSpeed();

    void HandleInput() override;
    void ProcessAbility() override;
    void AfterStep() override;
    void InitializeAnimatorParameters() override;
    void UpdateAnimator() override;
    void Reset() override { _horizontalMovement = 0; }

protected:
    bool CanMove() const;
    void UpdateGroundState();

    float _horizontalMovement = 0;
};

}  // namespace kit
