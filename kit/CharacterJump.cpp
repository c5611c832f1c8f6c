#include "kit/CharacterJump.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "kit/Character.h"
#include "kit/CharacterEvent.h"
#include "kit/CrouchAbility.h"
#include "kit/InputManager.h"
#include "kit/PlatformController.h"
#include "kit/RunAbility.h"
#include "kit/UseAbility.h"

namespace kit {

void CharacterJump::Initialization() {
    Ability::Initialization();
    ResetNumberOfJumps();
    _horizontalMovement = Owner().Get<RunAbility>();
    _crouch = Owner().Get<CrouchAbility>();
    _buttonActivation = Owner().Get<UseAbility>();
}

double CharacterJump::Now() const { return GetWorld().Time().time; }

bool CharacterJump::Grounded() const { return _controller && _controller->State.Grounded; }

float CharacterJump::JumpSpeed() const {
    const float gravity = _controller ? _controller->Parameters.Gravity : -30.0f;
    return std::sqrt(2 * JumpHeight * std::fabs(gravity));
}

void CharacterJump::HandleInput() {
    if (!_input) return;
    if (_input->JumpButton.IsDown()) JumpStart();
    if (_input->JumpButton.IsUp()) JumpStop();
}

bool CharacterJump::EvaluateJumpTimeWindow() const {
    const MoveState s = Movement();
    if (s == MoveState::Jumping || s == MoveState::DoubleJumping || s == MoveState::WallJumping) return false;
    return Now() - _lastTimeGrounded <= JumpTimeWindow;
}

bool CharacterJump::JumpAuthorized() const {
    switch (JumpRestrictions) {
        case JumpBehavior::CanJumpAnywhere:
        case JumpBehavior::CanJumpAnywhereAnyNumberOfTimes:
            return true;
        case JumpBehavior::CanJumpOnGround:
            return Grounded() || NumberOfJumpsLeft > 0;
        case JumpBehavior::CanJumpOnGroundAndFromLadders:
            return Grounded() || Movement() == MoveState::LadderClimbing || NumberOfJumpsLeft < NumberOfJumps;
        case JumpBehavior::CantJump:
            return false;
    }
    return false;
}

bool CharacterJump::EvaluateJumpConditions() {
    if (!abilityPermitted || !_controller || !JumpAuthorized()) return false;
    const Condition c = CurrentCondition();
    if (c != Condition::Normal && c != Condition::ControlledMovement) return false;
    if (_controller->State.collidingAbove || JumpBlocked()) return false;
    const bool grounded = Grounded();
    if (!grounded && !EvaluateJumpTimeWindow() && Movement() != MoveState::LadderClimbing &&
        JumpRestrictions != JumpBehavior::CanJumpAnywhereAnyNumberOfTimes && NumberOfJumpsLeft <= 0)
        return false;
    if (_input && _input->PrimaryMovement().y < -_input->Threshold.y && grounded && JumpDownFromOneWayPlatform())
        return false;
    if (grounded) JumpFromMovingPlatform();
    return true;
}

void CharacterJump::JumpStart() {
    if (!EvaluateJumpConditions()) {
        if (!Grounded()) _bufferedPressTime = Now();
        return;
    }
    _bufferedPressTime = -1;
    const bool airJump = NumberOfJumpsLeft != NumberOfJumps;
    OnJumpStarted(airJump);
    _doubleJumping = airJump;
    _character->movementState.Change(airJump ? MoveState::DoubleJumping : MoveState::Jumping);
    CharacterEvent::Trigger(_character, CharacterEventType::Jump);
    PlayStartSound();
    --NumberOfJumpsLeft;
    _controller->EnableGravity(true);
    _controller->EnableCollisions();
    SetJumpFlags();
    _controller->SetVerticalSpeed(JumpSpeed());
}

void CharacterJump::JumpStop() {
    _jumpButtonPressed = false;
    _jumpButtonReleased = true;
}

void CharacterJump::SetJumpFlags() {
    _jumpButtonPressTime = Now();
    _jumpButtonPressed = true;
    _jumpButtonReleased = false;
}

bool CharacterJump::StandingOnLayerIn(bool oneWayOnly) const {
    if (!_controller) return false;
    const int layer = _controller->StandingOnLayer();
    if (layer < 0) return false;
    if (oneWayOnly)
        return _controller->oneWayPlatformMask.Contains(layer) || _controller->movingOneWayPlatformMask.Contains(layer);
    return _controller->movingPlatformMask.Contains(layer) || _controller->movingOneWayPlatformMask.Contains(layer);
}

bool CharacterJump::JumpDownFromOneWayPlatform() {
    if (!StandingOnLayerIn(true)) return false;
    const qe::Vec3 p = GetTransform().Position();
    _controller->Teleport({p.x, p.y - 0.1f});
    _controller->IgnoreOneWayPlatformsFor(OneWayPlatformsJumpCollisionOffDuration);
    _controller->LeaveMovingPlatform();
    return true;
}

void CharacterJump::JumpFromMovingPlatform() {
    if (!StandingOnLayerIn(false)) return;
    _controller->IgnoreMovingPlatformsFor(MovingPlatformsJumpCollisionOffDuration);
    _controller->LeaveMovingPlatform();
}

void CharacterJump::ProcessAbility() {
    if (!abilityPermitted || !_controller) return;
    if (_controller->State.justGotGrounded) {
        _doubleJumping = false;
        ResetNumberOfJumps();
    }
    if (Grounded()) {
        _lastTimeGrounded = Now();
        JumpFromBuffer();
    }
    EarlyRelease();
    PullDownAfterApex();
}

void CharacterJump::PullDownAfterApex() {
    if (FallGravityMultiplier <= 1 || Grounded() || !_controller->GravityEnabled()) return;
    if (_controller->Speed().y >= 0) return;
    _controller->AddVerticalSpeed(_controller->Parameters.Gravity * (FallGravityMultiplier - 1) * qe::Time::Step());
}

// A press a few frames before touching down would otherwise be lost; it jumps now, and is cut at once
// when the button was already let go.
void CharacterJump::JumpFromBuffer() {
    if (_bufferedPressTime < 0) return;
    const bool fresh = Now() - _bufferedPressTime <= JumpBufferDuration;
    _bufferedPressTime = -1;
    if (!fresh) return;
    JumpStart();
    if (_input && !_input->JumpButton.IsPressed()) JumpStop();
}

// Letting go early takes part of the rise away, but never in the first JumpMinimumAirTime seconds and
// never once the rise is already slower than ReleaseCutSpeed.
void CharacterJump::EarlyRelease() {
    const float vy = _controller->Speed().y;
    if (_jumpButtonPressTime == 0 || Now() - _jumpButtonPressTime < JumpMinimumAirTime) return;
    if (vy <= ReleaseCutSpeed() || !_jumpButtonReleased || _jumpButtonPressed) return;
    _jumpButtonReleased = false;
    if (!JumpIsProportionalToThePressTime) return;
    _jumpButtonPressTime = 0;
    if (JumpReleaseForceFactor == 0)
        _controller->SetVerticalSpeed(0);
    else
        _controller->AddVerticalSpeed(-vy / JumpReleaseForceFactor);
}

}  // namespace kit
