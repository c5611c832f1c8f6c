#include "player/CharacterJumpCustom.h"

#include <cmath>

#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "kit/Character.h"
#include "kit/CrouchAbility.h"
#include "kit/PlatformController.h"
#include "kit/RunAbility.h"
#include "kit/UseAbility.h"

using kit::MoveState;

CharacterJumpCustom::CharacterJumpCustom() {
    NumberOfJumps = 3;
    JumpRestrictions = kit::JumpBehavior::CanJumpAnywhere;
}

// The grace time after leaving a ledge allows a jump whatever the restriction says.
bool CharacterJumpCustom::JumpAuthorized() const {
    return EvaluateJumpTimeWindow() || kit::CharacterJump::JumpAuthorized();
}

bool CharacterJumpCustom::JumpBlocked() const {
    const MoveState s = Movement();
    if (s == MoveState::Jetpacking || s == MoveState::Dashing) return true;
    if (s == MoveState::WallClinging && _wallJump != nullptr) return true;
    if (_buttonActivation && _buttonActivation->abilityPermitted && _buttonActivation->InActivationZone()) return true;
    return (s == MoveState::Crouching || s == MoveState::Crawling) && _crouch && _crouch->InTunnel();
}

void CharacterJumpCustom::OnJumpStarted(bool airJump) {
    const MoveState s = Movement();
    if ((s == MoveState::Crawling || s == MoveState::Crouching) && _horizontalMovement)
        _horizontalMovement->ResetHorizontalSpeed();
    if (airJump) SpawnGroundEffect();
    _character->conditionState.Change(kit::Condition::Normal);
}

// A slow rise is left alone: cutting it would look like hitting a ceiling.
float CharacterJumpCustom::ReleaseCutSpeed() const {
    return _controller ? std::sqrt(std::fabs(_controller->Parameters.Gravity)) : 0.0f;
}

void CharacterJumpCustom::SpawnGroundEffect() {
    if (effectGround.empty()) return;
    if (qe::SceneObject* puff = qe::Pools::Spawn("Bullet", effectGround, GetTransform().Position()))
        puff->GetTransform().angles = {-90, 0, 0};
}

void CharacterJumpCustom::InitializeAnimatorParameters() {
    RegisterBool("Jumping");
    RegisterBool("DoubleJumping");
    RegisterBool("HitTheGround");
}

void CharacterJumpCustom::UpdateAnimator() {
    SetBool("Jumping", Movement() == MoveState::Jumping || Movement() == MoveState::DoubleJumping);
    SetBool("DoubleJumping", _doubleJumping);
    SetBool("HitTheGround", _controller && _controller->State.justGotGrounded);
}
