/*
 * Steps a weapon through one use per press: input start moves it out of Idle, and OnUpdate then
 * makes at most one state change per frame. Each change goes through Enter, which restarts the
 * clock that the timed states compare with their delays.
 */
#include "kit/Weapon.h"

#include "engine/Time.h"

namespace kit {

void Weapon::WeaponInputStart() {
    _pressed = true;
    if (weaponState.Current() == WeaponState::Idle) Enter(WeaponState::Start);
}

void Weapon::WeaponInputStop() {
    _pressed = false;
    // Letting go cancels the use only in Start; later states run to their end.
    if (weaponState.Current() == WeaponState::Start) Enter(WeaponState::Idle);
}

void Weapon::Enter(WeaponState state) {
    weaponState.Change(state);
    _stateTime = 0;
}

// One use per press, each step at least one frame long, so the animator sees every state.
void Weapon::OnUpdate() {
    _stateTime += qe::Time::Step();
    switch (weaponState.Current()) {
        case WeaponState::Start:
            Enter(DelayBeforeUse > 0 ? WeaponState::DelayBeforeUse : WeaponState::Use);
            break;
        case WeaponState::DelayBeforeUse:
            if (_stateTime >= DelayBeforeUse) Enter(WeaponState::Use);
            break;
        case WeaponState::Use:
            WeaponUse();
            Enter(WeaponState::DelayBetweenUses);
            break;
        case WeaponState::DelayBetweenUses:
            if (_stateTime >= TimeBetweenUses) Enter(WeaponState::Stop);
            break;
        case WeaponState::Stop:
            Enter(WeaponState::Idle);
            break;
        default:
            break;
    }
}

}  // namespace kit
