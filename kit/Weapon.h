#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "kit/StateMachine.h"

namespace kit {

class Character;

enum class WeaponState {
    Idle,
    Start,
    DelayBeforeUse,
    Use,
    DelayBetweenUses,
    Stop,
    ReloadNeeded,
    ReloadStart,
    Reload,
    ReloadStop
};

// Something a character holds and uses: input start runs Start -> (DelayBeforeUse) -> Use ->
// DelayBetweenUses -> Idle once per press. A weapon flips with its owner's facing; a flipped weapon turns
// its offsets half a turn. What a use does is the subclass's (a blade's hit area, a thrower's shot).
class Weapon : public qe::Component {
public:
    StateMachine<WeaponState> weaponState{WeaponState::Idle};
    float DelayBeforeUse = 0;
    float TimeBetweenUses = 0.1f;
    bool FlipWeaponOnCharacterFlip = true;
    qe::Vec2 WeaponAttachmentOffset{};
    bool MagazineBased = false;

    void SetOwner(Character* owner) { _owner = owner; }
    Character* WeaponOwner() const { return _owner; }
    virtual void Initialization() {}
    void WeaponInputStart();
    void WeaponInputStop();
    void InitiateReloadWeapon() {}
    void Flip() { _flipped = !_flipped; }
    // The drawn model follows Direction(); kept as its own step for weapons whose look flips apart.
    void FlipWeaponModel() { _modelFlipped = !_modelFlipped; }
    bool Flipped() const { return _flipped; }
    bool ModelFlipped() const { return _modelFlipped; }
    // +1 when the weapon points right, -1 when flipped.
    float Direction() const { return _flipped ? -1.0f : 1.0f; }

    void OnUpdate() override;

protected:
    // The moment of use: the hit, the shot.
    virtual void WeaponUse() = 0;

    Character* _owner = nullptr;
    bool _flipped = false;
    bool _modelFlipped = false;
    float _stateTime = 0;
    bool _pressed = false;

private:
    void Enter(WeaponState state);
};

}  // namespace kit
