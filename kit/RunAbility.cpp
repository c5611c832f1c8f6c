/*
 * Eases the controller's horizontal speed toward the input and keeps the character's movement
 * state in step with it. HandleInput stores the input, ProcessAbility turns it into speed, facing
 * and the on-foot states before the controller moves, and AfterStep handles landing and falling
 * from the new contacts. The contacts seen in ProcessAbility are therefore those of the step
 * before.
 */
#include "kit/RunAbility.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "kit/Character.h"
#include "kit/CharacterEvent.h"
#include "kit/InputManager.h"
#include "kit/PlatformController.h"

namespace kit {
namespace {
float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target once it is within reach prevents overshooting and then swinging around
    // it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

bool Airborne(MoveState s) {
    return s == MoveState::Jumping || s == MoveState::DoubleJumping || s == MoveState::WallJumping ||
           s == MoveState::Falling;
}

bool OnFoot(MoveState s) { return s == MoveState::Idle || s == MoveState::Walking || s == MoveState::Pushing; }
}  // namespace

void RunAbility::ResetHorizontalSpeed() {
    if (_controller) _controller->SetHorizontalSpeed(0);
}

bool RunAbility::canMove() const {
    const Condition c = CurrentCondition();
    return abilityPermitted && _controller && (c == Condition::Normal || c == Condition::ControlledMovement);
}

void RunAbility::HandleInput() {
    if (!readInput) return;
    const float x = HorizontalInput();
    // Without an InputManager the dead zone falls back to 0.1. Values inside it become exactly 0,
    // which the choice between walking and idle relies on.
    const float dead = _input ? _input->Threshold.x : 0.1f;
    _horizontalMovement = std::fabs(x) > dead ? x : 0.0f;
}

void RunAbility::ProcessAbility() {
    if (!canMove()) return;
    const bool grounded = _controller->State.Grounded;
    const float target = _horizontalMovement * walkSpeed * movementSpeedMultiplier;
    const float current = _controller->Speed().x;
    float rate;
    if (std::fabs(target) > 0.01f) {
        rate = grounded ? acceleration : airAcceleration;
        // Opposite signs mean a turn: on the ground 70 * 1.6 gives 112 units/s², so with a step of
        // 0.02 s a speed of 7 aimed at -7 drops to 4.76.
        if (current * target < 0) rate *= turnBoost;
    } else {
        rate = grounded ? deceleration : airDeceleration;
    }
    _controller->SetHorizontalSpeed(MoveTowards(current, target, rate * qe::Time::Step()));
    if (_horizontalMovement > 0) _character->Face(true);
    if (_horizontalMovement < 0) _character->Face(false);
    // Crouching, crawling and other states are left alone here, as OnFoot admits only idle,
    // walking and pushing.
    if (grounded && OnFoot(Movement())) {
        const bool pushing = (_horizontalMovement > 0 && _controller->State.collidingRight) ||
                             (_horizontalMovement < 0 && _controller->State.collidingLeft);
        _character->movementState.Change(pushing                    ? MoveState::Pushing
                                         : _horizontalMovement != 0 ? MoveState::Walking
                                                                    : MoveState::Idle);
    }
}

// After the controller has moved: landing ends an airborne state, leaving the ground starts a fall.
void RunAbility::AfterStep() {
    if (!_controller || CurrentCondition() == Condition::Dead) return;
    UpdateGroundState();
}

void RunAbility::UpdateGroundState() {
    const MoveState state = Movement();
    if (_controller->State.Grounded) {
        if (Airborne(state)) {
            _character->movementState.Change(std::fabs(_controller->Speed().x) > 0.1f ? MoveState::Walking
                                                                                      : MoveState::Idle);
        }
        // Raised after the state change, so listeners already see the landed state.
        if (_controller->State.justGotGrounded) CharacterEvent::Trigger(_character, CharacterEventType::Land);
    } else if (OnFoot(state) || state == MoveState::Crouching || state == MoveState::Crawling) {
        // Jumping states are absent from this test, so a jump keeps its state here while it is in
        // the air.
        _character->movementState.Change(MoveState::Falling);
    }
}

void RunAbility::InitializeAnimatorParameters() {
    if (!_character) return;
    _character->Animator().Register("Speed", ParamKind::Float);
    RegisterBool("Walking");
}

void RunAbility::UpdateAnimator() {
    if (!_character || !_controller) return;
    _character->Animator().SetFloat("Speed", std::fabs(_controller->Speed().x));
    SetBool("Walking", Movement() == MoveState::Walking);
}

}  // namespace kit
