/*
 * Chooses one animation per frame from the character's state, after the normal updates. Death
 * outranks winning, and winning outranks movement. The character and skeleton view are looked up
 * once at start, and without either nothing is played.
 */
#include "player/HeroAnimator.h"

#include "engine/SceneObject.h"
#include "engine/anim/SkeletonView.h"
#include "kit/Character.h"
#include "kit/PlatformController.h"

void HeroAnimator::OnStart() {
    _character = Owner().Get<kit::Character>();
    _view = Owner().FindBelow<qe::SkeletonView>(true);
}

// Asking for the running animation again does nothing, so the calls made every frame don't restart
// it.
void HeroAnimator::Play(const std::string& animation, bool loop) {
    if (_view->CurrentAnimation() != animation) _view->Play(animation, loop);
}

void HeroAnimator::OnAfterUpdate() {
    if (!_character || !_view) return;
    const kit::PlatformController* controller = _character->Controller();
    qe::Vec3& scale = _view->GetTransform().scale;
    // Returning before the facing is set leaves a dead hero turned the way it last faced.
    if (_character->conditionState.Current() == kit::Condition::Dead) {
        Play(animSet.Death, false);
        return;
    }
    scale.x = _character->IsFacingRight() ? kScale : -kScale;
    if (won) {
        Play(animSet.Win);
        return;
    }
    // Without a controller the hero counts as grounded, so unlisted states show Idle rather than
    // Jump.
    const bool grounded = !controller || controller->State.Grounded;
    switch (_character->movementState.Current()) {
        case kit::MoveState::Walking:
            Play(animSet.Run);
            break;
        case kit::MoveState::Pushing:
            Play(animSet.Push);
            break;
        case kit::MoveState::Jumping:
        case kit::MoveState::DoubleJumping:
        case kit::MoveState::Falling:
            Play(animSet.Jump, false);
            break;
        default:
            grounded ? Play(animSet.Idle) : Play(animSet.Jump, false);
            break;
    }
}
