#pragma once
#include <string>

#include "engine/Component.h"
#include "kit/CharacterState.h"

namespace kit {

class Character;
class Health;
class InputManager;
class PlatformController;

// One thing a character can do (walk, jump, crouch...). The character calls the hooks in its frame order;
// an ability that is not permitted reads no input and changes nothing.
class Ability : public qe::Component {
public:
    bool abilityPermitted = true;
    std::string abilityStartSfx;

    // Called by the character when it starts: the references below are valid from here on.
    virtual void Initialization();
    virtual void BeforeStep() {}
    virtual void HandleInput() {}
    virtual void ProcessAbility() {}
    virtual void AfterStep() {}
    virtual void InitializeAnimatorParameters() {}
    virtual void UpdateAnimator() {}
    virtual void Reset() {}

    void SetPermitted(bool permitted) { abilityPermitted = permitted; }
    void PlayStartSound();
    Character* OwningCharacter() const { return _character; }

protected:
    float HorizontalInput() const;
    float VerticalInput() const;
    MoveState Movement() const;
    Condition CurrentCondition() const;
    void RegisterBool(const char* name);
    void SetBool(const char* name, bool value);

    Character* _character = nullptr;
    PlatformController* _controller = nullptr;
    InputManager* _input = nullptr;
    Health* _health = nullptr;
};

}  // namespace kit
