#include "player/HeroAnimator.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "kit/Character.h"
#include "kit/PlatformController.h"
#include "player/HeroPuppet.h"

void HeroAnimator::OnStart() {
    _character = Owner().GetComponent<kit::Character>();
    _puppet = Owner().GetComponentInChildren<HeroPuppet>(true);
}

void HeroAnimator::OnLateUpdate() {
    if (!_character || !_puppet) return;
    const kit::PlatformController* controller = _character->Controller();
    const qe::Vec2 speed = controller ? controller->Speed() : qe::Vec2{};
    _puppet->facingRight = _character->IsFacingRight();
    _puppet->speed = speed.x;
    _puppet->rise = speed.y;
    if (_character->conditionState.Current() == kit::Condition::Dead) {
        _puppet->Play(animSet.Death, false);
        return;
    }
    if (won) {
        _puppet->Play(animSet.Win);
        return;
    }
    const bool grounded = controller && controller->State.Grounded;
    switch (_character->movementState.Current()) {
        case kit::MoveState::Walking:
            _puppet->Play(animSet.Run);
            break;
        case kit::MoveState::Pushing:
            _puppet->Play(animSet.Push);
            break;
        case kit::MoveState::Jumping:
        case kit::MoveState::DoubleJumping:
        case kit::MoveState::Falling:
            _puppet->Play(animSet.Jump);
            break;
        default:
            _puppet->Play(grounded || !controller ? animSet.Idle : animSet.Jump);
            break;
    }
}
