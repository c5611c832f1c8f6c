/*
 * Turns the jump button into vertical speed on the platform controller. A press goes through
 * JumpStart, which asks EvaluateJumpConditions, spends one of NumberOfJumpsLeft and sets the
 * speed; a release only sets flags. ProcessAbility reads those flags later to shorten the rise,
 * and it also refills the jump count on landing. The press time and the two button flags are
 * therefore the link between input and processing.
 */
#include "kit/CharacterJump.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "kit/Character.h"
#include "kit/UseAbility.h"
#include "kit/CrouchAbility.h"
#include "kit/CharacterEvent.h"
#include "kit/RunAbility.h"
#include "kit/InputManager.h"
#include "kit/PlatformController.h"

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
    // Without a controller the speed is worked out for a gravity of -30. With the default height
    // of 3.025 that gives sqrt(2 * 3.025 * 30), about 13.5 units per second.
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
    // Leaving the ground by a jump doesn't count as having just stepped off it. Otherwise the
    // window runs from the last grounded frame noted in ProcessAbility: with 0.1, a ledge left at
    // 5.0 s answers true until 5.1 s.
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
            // Off the ground and off a ladder, this needs a jump already spent. With two jumps,
            // stepping off a ledge leaves 2 of 2 and is refused, while after a ground jump 1 of 2
            // is accepted.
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
    if (_controller->State.collidingAbove) return false;
    if (JumpRestrictions != JumpBehavior::CanJumpAnywhereAnyNumberOfTimes && NumberOfJumpsLeft <= 0) return false;
    // Dropping through a platform moves the character, so it stands last in the chain and runs
    // only for a grounded character with the stick held down. When it succeeds the jump is refused
    // and no jump is spent.
    if (_input && _input->PrimaryMovement().y < -_input->Threshold.y && Grounded() && JumpDownFromOneWayPlatform())
        return false;
    if (Grounded()) JumpFromMovingPlatform();
    return true;
}

void CharacterJump::JumpStart() {
    if (!EvaluateJumpConditions()) return;
    // Must be read before the count goes down. With two jumps, the first sees 2 of 2 and is a
    // plain jump, the second sees 1 of 2 and is a double jump.
    _doubleJumping = NumberOfJumpsLeft != NumberOfJumps;
    _character->movementState.Change(_doubleJumping ? MoveState::DoubleJumping : MoveState::Jumping);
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
    // A negative layer means there is no ground layer to look up in the masks.
    if (layer < 0) return false;
    if (oneWayOnly)
        return _controller->oneWayPlatformMask.Contains(layer) || _controller->movingOneWayPlatformMask.Contains(layer);
    return _controller->movingPlatformMask.Contains(layer) || _controller->movingOneWayPlatformMask.Contains(layer);
}

bool CharacterJump::JumpDownFromOneWayPlatform() {
    if (!StandingOnLayerIn(true)) return false;
    const qe::Vec3 p = GetTransform().Position();
    _controller->Teleport({p.x, p.y - 0.1f});
    // The small move down isn't enough alone: one-way platforms must also be ignored for a while,
    // or the character could be caught by the same one again.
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
    if (Grounded()) _lastTimeGrounded = Now();
    const float vy = _controller->Speed().y;
    // A release before JumpMinimumAirTime isn't lost, because the flag waits: a tap let go after
    // 0.02 s is cut once 0.1 s have passed. A press time of 0 means no cut is pending.
    const bool canCut = _jumpButtonPressTime != 0 && Now() - _jumpButtonPressTime >= JumpMinimumAirTime &&
                        _jumpButtonReleased && !_jumpButtonPressed;
    if (canCut && vy > 0) {
        _jumpButtonReleased = false;
        if (JumpIsProportionalToThePressTime) {
            _jumpButtonPressTime = 0;
            // Rising at 10 with a factor of 2 adds -5 and leaves 5. A factor of 0 would divide by
            // zero, so it stands for stopping the rise completely.
            _controller->AddVerticalSpeed(JumpReleaseForceFactor == 0 ? -vy : -vy / JumpReleaseForceFactor);
        }
    }
}

}  // namespace kit
