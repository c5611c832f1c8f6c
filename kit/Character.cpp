/*
 * Owns the frame order of a character: OnStart gathers the abilities and initializes them, and
 * OnUpdate runs their hooks in phases around one controller step. Freeze and UnFreeze stash and
 * restore gravity and the condition, and RespawnAt puts body, health and states back to a playable
 * start.
 */
#include "kit/Character.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "kit/Ability.h"
#include "kit/Health.h"
#include "kit/InputManager.h"
#include "kit/PlatformController.h"

namespace kit {

void Character::OnCreate() {
    _controller = Owner().Get<PlatformController>();
    _health = Owner().Get<Health>();
    _facingRight = initialFacingRight;
}

void Character::SetInputManager(InputManager* input) {
    _input = input;
    // Set even for a null input, so that OnStart does not replace the choice with the shared
    // InputManager.
    _inputChosen = true;
    for (Ability* a : _abilities) a->Initialization();
}

void Character::CollectAbilities() { _abilities = Owner().All<Ability>(); }

void Character::OnStart() {
    if (!_controller) _controller = Owner().Get<PlatformController>();
    if (!_health) _health = Owner().Get<Health>();
    if (!_inputChosen && IsPlayer()) _input = InputManager::Instance();
    CollectAbilities();
    for (Ability* a : _abilities) a->Initialization();
    // A separate loop, so registration starts only after the abilities have all run
    // Initialization.
    for (Ability* a : _abilities) a->InitializeAnimatorParameters();
    _initialized = true;
}

void Character::OnUpdate() {
    if (!_initialized || _paused) return;
    for (Ability* a : _abilities) a->BeforeStep();
    // Input and processing run together per ability, so a later ability sees the state an earlier
    // one changed this frame.
    for (Ability* a : _abilities) {
        a->HandleInput();
        a->ProcessAbility();
    }
    if (_controller && _controller->Runs()) _controller->Step(qe::Time::Step());
    for (Ability* a : _abilities) a->AfterStep();
    for (Ability* a : _abilities) a->UpdateAnimator();
}

void Character::Freeze() {
    // A second Freeze would record the switched-off gravity as the one to restore.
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
    for (Ability* a : _abilities) a->Reset();
    movementState.Change(MoveState::Idle);
}

void Character::RespawnAt(qe::Vec3 position, bool facingRight) {
    Owner().SetLive(true);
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
    // Set before Reset, which leaves the condition alone, so the abilities reset under Normal.
    conditionState.Change(Condition::Normal);
    Reset();
    // Raised last, so listeners see the new place, facing and states.
    onRespawn.Raise();
}

}  // namespace kit
