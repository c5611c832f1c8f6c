#pragma once
#include "kit/Ability.h"
#include "kit/JumpBehavior.h"

namespace kit {

class UseAbility;
class CrouchAbility;
class RunAbility;

// Jumping: a ground jump and air jumps up to NumberOfJumps, a height that does not depend on gravity,
// and a shorter jump when the button is let go early. Games replace the decision rules by overriding.
class CharacterJump : public Ability {
public:
    float JumpHeight = 3.025f;
    int NumberOfJumps = 2;
    JumpBehavior JumpRestrictions = JumpBehavior::CanJumpOnGround;
    float JumpTimeWindow = 0;
    bool JumpIsProportionalToThePressTime = true;
    float JumpMinimumAirTime = 0.1f;
    float JumpReleaseForceFactor = 2;
    float OneWayPlatformsJumpCollisionOffDuration = 0.3f;
    float MovingPlatformsJumpCollisionOffDuration = 0.05f;
    int NumberOfJumpsLeft = 0;

    void Initialization() override;
    void HandleInput() override;
    void ProcessAbility() override;
    void Reset() override { ResetNumberOfJumps(); }

    virtual bool JumpAuthorized() const;
    virtual bool EvaluateJumpTimeWindow() const;
    virtual bool EvaluateJumpConditions();
    virtual void JumpStart();
    virtual void JumpStop();
    virtual bool JumpDownFromOneWayPlatform();
    virtual void JumpDown() { JumpDownFromOneWayPlatform(); }
    virtual void JumpFromMovingPlatform();
    virtual void ResetNumberOfJumps() { NumberOfJumpsLeft = NumberOfJumps; }
    virtual void SetNumberOfJumpsLeft(int count) { NumberOfJumpsLeft = count; }
    virtual void ResetJumpButtonReleased() { _jumpButtonReleased = false; }
    virtual void SetJumpFlags();

    // The vertical speed that reaches JumpHeight under the controller's gravity.
    float JumpSpeed() const;
    bool DoubleJumping() const { return _doubleJumping; }

protected:
    double Now() const;
    bool Grounded() const;
    bool StandingOnLayerIn(bool oneWayOnly) const;

    double _jumpButtonPressTime = 0;
    bool _jumpButtonPressed = false;
    bool _jumpButtonReleased = false;
    bool _doubleJumping = false;
    double _lastTimeGrounded = 0;
    RunAbility* _horizontalMovement = nullptr;
    Ability* _wallJump = nullptr;
    CrouchAbility* _crouch = nullptr;
    UseAbility* _buttonActivation = nullptr;
};

}  // namespace kit
