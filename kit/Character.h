#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "kit/AnimatorParameters.h"
#include "kit/CharacterState.h"
#include "kit/StateMachine.h"

namespace kit {

class Ability;
class Health;
class InputManager;
class PlatformController;

enum class CharacterType { Player, AI };

// A player or AI body: two state machines, a facing, and the abilities on its object, which it drives
// every frame in a fixed order around one step of its controller:
//   early process -> input + process (each ability) -> controller step -> late process -> animator values
class Character : public qe::Component {
public:
    CharacterType characterType = CharacterType::Player;
    std::string PlayerID = "Player1";
    StateMachine<MoveState> movementState{MoveState::Idle};
    StateMachine<Condition> conditionState{Condition::Normal};
    bool initialFacingRight = true;
    qe::Event<> onRespawn;

    bool IsFacingRight() const { return _facingRight; }
    void Face(bool right) { _facingRight = right; }
    void Flip() { _facingRight = !_facingRight; }
    bool IsPlayer() const { return characterType == CharacterType::Player; }

    PlatformController* Controller() const { return _controller; }
    InputManager* BoundInput() const { return _input; }
    void SetInputManager(InputManager* input);
    Health* CharacterHealth() const { return _health; }
    AnimatorParameters& Animator() { return _animator; }
    const std::vector<Ability*>& Abilities() const { return _abilities; }
    template <class T>
    T* FindAbility() const {
        for (Ability* a : _abilities)
            if (auto* t = dynamic_cast<T*>(a)) return t;
        return nullptr;
    }

    // Frozen: no ability acts and the body hangs still until UnFreeze.
    void Freeze();
    void UnFreeze();
    // Every ability's Reset, and the movement back to Idle; the condition stays.
    virtual void Reset();
    // Back alive at a place: teleported, health refilled, controller cleared, unfrozen.
    virtual void RespawnAt(qe::Vec3 position, bool facingRight);
    // Characters that opt in stand still while the game is paused (time scale 0 already stops the rest).
    bool pausesWithGame = false;
    void SetPaused(bool paused) { _paused = paused; }
    bool IsPaused() const { return _paused; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

protected:
    void CollectAbilities();

private:
    PlatformController* _controller = nullptr;
    InputManager* _input = nullptr;
    bool _inputChosen = false;
    Health* _health = nullptr;
    AnimatorParameters _animator;
    std::vector<Ability*> _abilities;
    bool _facingRight = true;
    bool _paused = false;
    bool _initialized = false;
    bool _gravityBeforeFreeze = true;
};

}  // namespace kit
