#pragma once
#include "kit/Ability.h"
#include "kit/JumpBehavior.h"

namespace kit {

class UseAbility;
class CrouchAbility;
class RunAbility;

// Jumping: a ground jump and air jumps up to NumberOfJumps, a height that does not depend on gravity, a
// shorter jump when the button is let go early, and a press shortly before landing kept for the landing.
// The base runs the whole decide -> start -> process sequence; games change it through the small hooks
// (JumpAuthorized, JumpBlocked, OnJumpStarted, ReleaseCutSpeed).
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
    // A press this long before landing that could not jump in the air jumps on the landing.
    float JumpBufferDuration = 0.1f;
    // Gravity times this once the rise is over and the character is in the air, so a jump comes down at
    // least as fast as it went up. Standing and riding platforms keep the plain gravity.
    float FallGravityMultiplier = 1;

    void Initialization() override;
    void HandleInput() override;
    void ProcessAbility() override;
    void Reset() override {
        ResetNumberOfJumps();
        _bufferedPressTime = -1;
    }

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

    // Hooks. A rule of the game that refuses a jump the kit's rules allow (a state, a zone).
    virtual bool JumpBlocked() const { return false; }
    // The jump has been decided and is about to start; airJump when it is not the first since the ground.
    virtual void OnJumpStarted(bool /*airJump*/) {}
    // A released button cuts the rise only while it is faster than this.
    virtual float ReleaseCutSpeed() const { return 0; }

    // The vertical speed that reaches JumpHeight under the controller's gravity.
    float JumpSpeed() const;
    bool DoubleJumping() const { return _doubleJumping; }

protected:
    double Now() const;
    bool Grounded() const;
    bool StandingOnLayerIn(bool oneWayOnly) const;
    void EarlyRelease();
    void PullDownAfterApex();
    void JumpFromBuffer();

    double _jumpButtonPressTime = 0;
    bool _jumpButtonPressed = false;
    bool _jumpButtonReleased = false;
    bool _doubleJumping = false;
    double _lastTimeGrounded = 0;
    double _bufferedPressTime = -1;
    RunAbility* _horizontalMovement = nullptr;
    Ability* _wallJump = nullptr;
    CrouchAbility* _crouch = nullptr;
    UseAbility* _buttonActivation = nullptr;
};

}  // namespace kit
