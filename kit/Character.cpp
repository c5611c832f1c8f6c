#include "kit/Character.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "kit/CharacterAbility.h"
#include "kit/Health.h"
#include "kit/InputManager.h"
#include "kit/PlatformController.h"

namespace kit {

void Character::OnCreate() {
    _controller = Owner().GetComponent<PlatformController>();
    _health = Owner().GetComponent<Health>();
    _facingRight = InitialFacingRight;
}

void Character::SetInputManager(InputManager* input) {
    _input = input;
    _inputChosen = true;
    for (CharacterAbility* a : _abilities) a->Initialization();
}

void Character::CollectAbilities() { _abilities = Owner().GetComponents<CharacterAbility>(); }

void Character::OnStart() {
    if (!_controller) _controller = Owner().GetComponent<PlatformController>();
    if (!_health) _health = Owner().GetComponent<Health>();
    if (!_inputChosen && IsPlayer()) _input = InputManager::Instance();
    CollectAbilities();
    for (CharacterAbility* a : _abilities) a->Initialization();
    for (CharacterAbility* a : _abilities) a->InitializeAnimatorParameters();
    _initialized = true;
}

void Character::OnUpdate() {
    if (!_initialized || _paused) return;
    for (CharacterAbility* a : _abilities) a->BeforeStep();
    for (CharacterAbility* a : _abilities) {
        a->HandleInput();
        a->ProcessAbility();
    }
    if (_controller && _controller->IsActiveAndEnabled()) _controller->Step(qe::Time::DeltaTime());
    for (CharacterAbility* a : _abilities) a->AfterStep();
    for (CharacterAbility* a : _abilities) a->UpdateAnimator();
}

void Character::Freeze() {
    if (conditionState.Current() == Condition::Frozen) return;
    if (_controller) {
        _gravityBeforeFreeze = _controller->GravityEnabled();
        _controller->EnableGravity(false);
        _controller->SetSpeed({});
    }
    conditionState.Change(Condition::Frozen);
}

void Character::UnFreeze() {
    if (conditionState.Current() != Condition::Frozen) return;
    if (_controller) _controller->EnableGravity(_gravityBeforeFreeze);
    conditionState.RestorePrevious();
    if (conditionState.Current() == Condition::Frozen) conditionState.Change(Condition::Normal);
}

void Character::Reset() {
    for (CharacterAbility* a : _abilities) a->Reset();
    movementState.Change(MoveState::Idle);
}

void Character::RespawnAt(qe::Vec3 position, bool facingRight) {
    Owner().SetActive(true);
    if (_controller) {
        _controller->ResetParameters();
        _controller->SetSpeed({});
        _controller->EnableGravity(true);
        _controller->EnableCollisions();
        _controller->State.Reset();
        _controller->Teleport(position.XY());
    } else {
        GetTransform().SetPosition(position);
    }
    _facingRight = facingRight;
    if (_health) _health->Revive();
    _paused = false;
    conditionState.Change(Condition::Normal);
    Reset();
    onRespawn.Invoke();
}

}  // namespace kit
