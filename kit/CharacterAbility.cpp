/*
 * Backs abilities with cached references and short helpers. Initialization looks up the Character
 * on the same object and copies its controller, input and health; the helpers then read input and
 * states, or register and set animator booleans, through those pointers.
 */
#include "kit/CharacterAbility.h"

#include "engine/SceneObject.h"
#include "kit/Character.h"
#include "kit/InputManager.h"
#include "kit/KitAudio.h"

namespace kit {

void CharacterAbility::Initialization() {
    _character = Owner().GetComponent<Character>();
    // Without a Character the copies below are skipped, and the helpers answer Idle and Normal and
    // drop animator writes.
    if (!_character) return;
    _controller = _character->Controller();
    _input = _character->BoundInput();
    _health = _character->CharacterHealth();
}

void CharacterAbility::PlayStartSound() { KitAudio::Play(AbilityStartSfx, GetTransform().Position()); }

float CharacterAbility::HorizontalInput() const { return _input ? _input->PrimaryMovement().x : 0.0f; }
float CharacterAbility::VerticalInput() const { return _input ? _input->PrimaryMovement().y : 0.0f; }

MoveState CharacterAbility::Movement() const {
    return _character ? _character->movementState.Current() : MoveState::Idle;
}

Condition CharacterAbility::CurrentCondition() const {
    return _character ? _character->conditionState.Current() : Condition::Normal;
}

void CharacterAbility::RegisterBool(const char* name) {
    if (_character) _character->Animator().Register(name, ParamKind::Bool);
}

void CharacterAbility::SetBool(const char* name, bool value) {
    if (_character) _character->Animator().SetBool(name, value);
}

}  // namespace kit
