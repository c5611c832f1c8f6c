/*
 * Shrinks and restores the controller's box as the down input and the ground state change.
 * HandleInput records the wish, and ProcessAbility acts on it, so input has to be handled first
 * for a press to count in the same frame. The run ability's speed multiplier is changed along with
 * the box.
 */
#include "kit/CrouchAbility.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "kit/Character.h"
#include "kit/RunAbility.h"
#include "kit/InputManager.h"
#include "kit/PlatformController.h"

namespace kit {

void CrouchAbility::Initialization() {
    Ability::Initialization();
    // The size found here is what StandUp restores and what the factor applies to, so repeated
    // crouches don't shrink the box further.
    if (_controller) _standingSize = _controller->Size();
}

void CrouchAbility::HandleInput() {
    const float dead = _input ? _input->Threshold.y : 0.4f;
    _wantsDown = VerticalInput() < -dead;
}

void CrouchAbility::ProcessAbility() {
    if (!abilityPermitted || !_controller || !_character) return;
    const bool mayCrouch = CurrentCondition() == Condition::Normal && _controller->State.Grounded;
    // Checked before the decision to stand, so a ceiling found this frame keeps the character down
    // even after the button is released or the ground is lost.
    if (_crouched) _inATunnel = SomethingAbove();
    if (_wantsDown && mayCrouch && !_crouched) Crouch();
    if (_crouched && (!_wantsDown || !mayCrouch) && !_inATunnel) StandUp();
    if (!_crouched) return;
    const bool moving = std::fabs(_controller->Speed().x) > 0.1f;
    _character->movementState.Change(moving ? MoveState::Crawling : MoveState::Crouching);
}

void CrouchAbility::Crouch() {
    _crouched = true;
    _controller->SetSize({_standingSize.x, _standingSize.y * crouchHeightFactor});
    if (auto* walk = Owner().Get<RunAbility>())
        walk->movementSpeedMultiplier = crawlSpeedFactor;
}

void CrouchAbility::StandUp() {
    _crouched = false;
    _inATunnel = false;
    _controller->SetSize(_standingSize);
    if (auto* walk = Owner().Get<RunAbility>()) walk->movementSpeedMultiplier = 1;
    // Another ability may have set a new state, such as a jump, and only the crouch states are
    // replaced by Idle.
    const MoveState s = Movement();
    if (s == MoveState::Crouching || s == MoveState::Crawling) _character->movementState.Change(MoveState::Idle);
}

bool CrouchAbility::SomethingAbove() const {
    const qe::Vec2 size = _controller->Size();
    const qe::Vec2 center = _controller->BoxCenter();
    const float top = center.y + size.y * 0.5f;
    // The height still to regain: a standing height of 2 at factor 0.6 gives a box of 1.2 and 0.8
    // of room to check. At full height there is nothing to check.
    const float room = _standingSize.y - size.y;
    if (room <= 0) return false;
    qe::QueryFilter filter = qe::QueryFilter::Layers(_controller->platformMask | _controller->movingPlatformMask);
    filter.oneWay = false;
    filter.ignore = &Owner();
    auto& physics = qe::PhysicsSystem::Of(GetWorld());
    for (float fx : {-0.45f, 0.0f, 0.45f}) {
        // Starting one skin inside the box, with the ray longer by the same amount, catches a
        // ceiling that touches the top edge.
        const qe::Vec2 origin{center.x + fx * size.x, top - PlatformController::kSkin};
        if (physics.CastRay(origin, {0, 1}, room + PlatformController::kSkin, filter)) return true;
    }
    return false;
}

void CrouchAbility::Reset() {
    if (_crouched && _controller) StandUp();
    _wantsDown = false;
}

void CrouchAbility::InitializeAnimatorParameters() {
    RegisterBool("Crouching");
    RegisterBool("Crawling");
}

void CrouchAbility::UpdateAnimator() {
    SetBool("Crouching", Movement() == MoveState::Crouching);
    SetBool("Crawling", Movement() == MoveState::Crawling);
}

}  // namespace kit
