/*
 * Runs a jump from the button to the landing. HandleInput calls JumpStart, which asks
 * EvaluateJumpConditions first and then changes the movement state, spends a jump and sets the
 * vertical speed. ProcessAbility refills the jumps on landing, notes the last grounded time and
 * lets EarlyRelease shorten the rise. NumberOfJumpsLeft ties these steps together: it limits air
 * jumps and also tells a first jump from an extra one.
 */
#include "player/CharacterJumpCustom.h"

#include <cmath>

#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "kit/Character.h"
#include "kit/UseAbility.h"
#include "kit/CrouchAbility.h"
#include "kit/CharacterEvent.h"
#include "kit/RunAbility.h"
#include "kit/InputManager.h"
#include "kit/PlatformController.h"

using kit::MoveState;

CharacterJumpCustom::CharacterJumpCustom() {
    NumberOfJumps = 3;
    JumpRestrictions = kit::JumpBehavior::CanJumpAnywhere;
}

void CharacterJumpCustom::Initialization() {
    kit::Ability::Initialization();
    ResetNumberOfJumps();
    _wallJump = nullptr;  // the hero has no wall jump
    // The sibling abilities are optional: each pointer is tested before use, and a missing one
    // just drops its rule.
    _crouch = Owner().Get<kit::CrouchAbility>();
    _buttonActivation = Owner().Get<kit::UseAbility>();
    _horizontalMovement = Owner().Get<kit::RunAbility>();
}

void CharacterJumpCustom::HandleInput() {
    if (!_input) return;
    if (_input->JumpButton.IsDown()) JumpStart();
    if (_input->JumpButton.IsUp()) JumpStop();
}

// Grace period after leaving the ground: with a window of 0.1 s and the last ground contact at
// 5.0, a press at 5.05 still counts and one at 5.2 doesn't. The jumping states are excluded, or
// the moments after a takeoff would pass as grounded too.
bool CharacterJumpCustom::EvaluateJumpTimeWindow() const {
    const MoveState s = Movement();
    if (s == MoveState::Jumping || s == MoveState::DoubleJumping || s == MoveState::WallJumping) return false;
    return Now() - _lastTimeGrounded <= JumpTimeWindow;
}

bool CharacterJumpCustom::JumpAuthorized() const {
    if (EvaluateJumpTimeWindow()) return true;
    switch (JumpRestrictions) {
        // Passing here doesn't mean unlimited jumps; for CanJumpAnywhere the count is checked
        // later, in EvaluateJumpConditions.
        case kit::JumpBehavior::CanJumpAnywhere:
        case kit::JumpBehavior::CanJumpAnywhereAnyNumberOfTimes:
            return true;
        case kit::JumpBehavior::CanJumpOnGround:
            return Grounded() || NumberOfJumpsLeft > 0;
        case kit::JumpBehavior::CanJumpOnGroundAndFromLadders:
            return Grounded() || Movement() == MoveState::LadderClimbing || NumberOfJumpsLeft < NumberOfJumps;
        case kit::JumpBehavior::CantJump:
            return false;
    }
    return false;
}

bool CharacterJumpCustom::BlockedByState() const {
    const MoveState s = Movement();
    if (s == MoveState::Jetpacking || s == MoveState::Dashing) return true;
    // Clinging blocks a plain jump only when a wall jump ability exists to take over.
    // Initialization sets that pointer to null, so here clinging doesn't block.
    return s == MoveState::WallClinging && _wallJump != nullptr;
}

bool CharacterJumpCustom::BlockedByZoneOrTunnel() const {
    if (_buttonActivation && _buttonActivation->abilityPermitted && _buttonActivation->InActivationZone()) return true;
    const MoveState s = Movement();
    return (s == MoveState::Crouching || s == MoveState::Crawling) && _crouch && _crouch->InTunnel();
}

// The decision chain, in its order: the first rule that fails refuses the jump.
bool CharacterJumpCustom::EvaluateJumpConditions() {
    // The null test on _controller must stay in front, since the later rules and JumpStart use the
    // pointer without testing it again.
    if (!abilityPermitted || !_controller || !JumpAuthorized()) return false;
    const kit::Condition c = CurrentCondition();
    if (c != kit::Condition::Normal && c != kit::Condition::ControlledMovement) return false;
    if (BlockedByState()) return false;
    if (_controller->State.collidingAbove) return false;
    if (BlockedByZoneOrTunnel()) return false;
    const bool grounded = Grounded();
    // This is what ends a chain of air jumps: the count goes 3, 2, 1, 0 and the fourth press in
    // the air is refused. Being grounded, inside the grace period or on a ladder lifts the limit.
    if (!grounded && !EvaluateJumpTimeWindow() && Movement() != MoveState::LadderClimbing &&
        JumpRestrictions != kit::JumpBehavior::CanJumpAnywhereAnyNumberOfTimes && NumberOfJumpsLeft <= 0)
        return false;
    if (!_input) return true;
    const bool holdingDown = VerticalInput() < -_input->Threshold.y;
    // Down plus jump on the ground may become a drop through the platform; a true result means the
    // press is used up and no jump follows.
    if (holdingDown && grounded && JumpDownFromOneWayPlatform()) return false;
    if (!holdingDown && grounded) JumpFromMovingPlatform();
    return true;
}

void CharacterJumpCustom::JumpStart() {
    if (!EvaluateJumpConditions()) return;
    const MoveState s = Movement();
    if ((s == MoveState::Crawling || s == MoveState::Crouching) && _horizontalMovement)
        _horizontalMovement->ResetHorizontalSpeed();
    _character->movementState.Change(MoveState::Jumping);
    kit::CharacterEvent::Trigger(_character, kit::CharacterEventType::Jump);
    PlayStartSound();
    // Must be tested before the count goes down. With three jumps the first sees 3 of 3 and gets
    // no puff, while the second sees 2 and counts as an extra jump.
    if (NumberOfJumpsLeft != NumberOfJumps) {
        SpawnGroundEffect();
        _doubleJumping = true;
    }
    --NumberOfJumpsLeft;
    _character->conditionState.Change(kit::Condition::Normal);
    _controller->EnableGravity(true);
    _controller->EnableCollisions();
    SetJumpFlags();
    // Launch speed that just reaches JumpHeight under constant gravity, v = sqrt(2 * h * g).
    // Height 2 with gravity -25 gives sqrt(100) = 10.
    _controller->SetVerticalSpeed(std::sqrt(2 * JumpHeight * std::fabs(_controller->Parameters.Gravity)));
}

void CharacterJumpCustom::SpawnGroundEffect() {
    // An empty template name switches the puff off.
    if (effectGround.empty()) return;
    if (qe::SceneObject* puff = qe::Pools::Spawn("Bullet", effectGround, GetTransform().Position()))
        puff->GetTransform().angles = {-90, 0, 0};
}

void CharacterJumpCustom::ProcessAbility() {
    if (!abilityPermitted || !_controller) return;
    // The refill hangs on the landing itself, not on standing, so a jump spent at takeoff isn't
    // handed back while the hero still touches the ground.
    if (_controller->State.justGotGrounded) {
        _doubleJumping = false;
        NumberOfJumpsLeft = NumberOfJumps;
    }
    if (Grounded()) _lastTimeGrounded = Now();
    EarlyRelease();
}

// Letting go early takes part of the rise away, but never in the first JumpMinimumAirTime seconds and
// never once the rise is already slow.
void CharacterJumpCustom::EarlyRelease() {
    const float vy = _controller->Speed().y;
    // Speed below which a release no longer matters: gravity -25 gives 5, so a rise at 4 is left
    // to run out.
    const float slowest = std::sqrt(std::fabs(_controller->Parameters.Gravity));
    if (_jumpButtonPressTime == 0 || Now() - _jumpButtonPressTime < JumpMinimumAirTime) return;
    if (vy <= slowest || !_jumpButtonReleased) return;
    if (_jumpButtonPressed && Movement() != MoveState::Jetpacking) return;
    // The release is consumed before the proportional test, so it is handled once even when jumps
    // have a fixed height.
    _jumpButtonReleased = false;
    if (!JumpIsProportionalToThePressTime) return;
    // Zero marks the press as done and makes the guard above return until a new press time is set.
    _jumpButtonPressTime = 0;
    // Factor 0 means a full stop and is kept apart from the division. Otherwise a rise of 12 with
    // factor 2 loses 6 and goes on at 6; factor 1 also stops it.
    if (JumpReleaseForceFactor == 0)
        _controller->SetVerticalSpeed(0);
    else
        _controller->AddVerticalSpeed(-vy / JumpReleaseForceFactor);
}

void CharacterJumpCustom::InitializeAnimatorParameters() {
    RegisterBool("Jumping");
    RegisterBool("DoubleJumping");
    RegisterBool("HitTheGround");
}

void CharacterJumpCustom::UpdateAnimator() {
    SetBool("Jumping", Movement() == MoveState::Jumping);
    SetBool("DoubleJumping", _doubleJumping);
    SetBool("HitTheGround", _controller && _controller->State.justGotGrounded);
}

void CharacterJumpCustom::Reset() {
    kit::CharacterJump::Reset();
    NumberOfJumpsLeft = NumberOfJumps;
}
