/*
 * Gives abilities their common footing: Initialization copies the character's controller, input
 * and health, and the small helpers read or write character state through those pointers, falling
 * back to neutral values when a pointer is null.
 */
#include "kit/Ability.h"

#include "engine/SceneObject.h"
#include "kit/Character.h"
#include "kit/InputManager.h"
#include "kit/KitAudio.h"

namespace kit {

void Ability::Initialization() {
    _character = Owner().Get<Character>();
    if (!_character) return;
    _controller = _character->Controller();
    // A copy, not a live link: Character::SetInputManager runs Initialization again on its
    // abilities so that this pointer follows the new input.
    _input = _character->BoundInput();
    _health = _character->CharacterHealth();
}

void Ability::PlayStartSound() { KitAudio::Play(abilityStartSfx, GetTransform().Position()); }

float Ability::HorizontalInput() const { return _input ? _input->PrimaryMovement().x : 0.0f; }
float Ability::VerticalInput() const { return _input ? _input->PrimaryMovement().y : 0.0f; }

MoveState Ability::Movement() const {
    return _character ? _character->movementState.Current() : MoveState::Idle;
}

Condition Ability::CurrentCondition() const {
    return _character ? _character->conditionState.Current() : Condition::Normal;
}

void Ability::RegisterBool(const char* name) {
    if (_character) _character->Animator().Register(name, ParamKind::Bool);
}

void Ability::SetBool(const char* name, bool value) {
    if (_character) _character->Animator().SetBool(name, value);
}

}  // namespace kit
