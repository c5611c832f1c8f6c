/*
 * Samples one input source in each fixed step, blends in movement and presses set by code, and
 * stores the result for abilities to read. Synthetic jump and shoot flags hold until their Up
 * call, while a tap lasts for one sample. A source override is shared by all instances and takes
 * the place of the world's input while it is set.
 */
#include "kit/InputManager.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/input/InputQuery.h"
#include "engine/input/TouchControls.h"

namespace kit {
namespace {
// Not owned, so whoever sets it must pass nullptr before the source is destroyed.
qe::InputQuery* g_override = nullptr;
}

void InputManager::SetSourceOverride(qe::InputQuery* source) { g_override = source; }
qe::InputQuery* InputManager::SourceOverride() { return g_override; }

qe::InputQuery* InputManager::Source() { return g_override ? g_override : qe::InputQuery::Find(GetWorld()); }

void InputManager::SetMovement(qe::Vec2 movement) {
    _manual = true;
    _manualMovement = {std::clamp(movement.x, -1.0f, 1.0f), std::clamp(movement.y, -1.0f, 1.0f)};
}

void InputManager::SetMoveX(float x) { SetMovement({x, _manual ? _manualMovement.y : 0.0f}); }

void InputManager::ResetMovement() {
    _manual = false;
    _manualMovement = {};
    // Cleared here as well, so that readers see no movement even before the next sample.
    _movement = {};
}

void InputManager::OnStart() {
    qe::TouchControls* touch = Owner().Get<qe::TouchControls>();
    _touch = qe::Ref<qe::TouchControls>(touch ? touch : GetWorld().FindFirst<qe::TouchControls>());
}

void InputManager::SyncTouchLayout() {
    if (qe::TouchControls* touch = _touch.Get())
        touch->layout = movementControl == MovementControl::Joystick ? qe::TouchControls::Layout::Joystick
                                                                     : qe::TouchControls::Layout::Arrows;
}

void InputManager::OnFixedStep() {
    SyncTouchLayout();
    qe::InputQuery* input = Source();
    qe::Vec2 axes{};
    bool jump = false, shoot = false, thrown = false, pause = false;
    // Without a source the real input counts as idle, but manual movement and synthetic presses
    // still work.
    if (input) {
        axes = {input->GetAxis("Horizontal"), input->GetAxis("Vertical")};
        jump = input->GetButton("Jump");
        shoot = input->GetButton("Attack");
        thrown = input->GetButton("Throw");
        pause = input->GetButton("Pause");
    }
    // On each axis the larger magnitude wins and a tie goes to the manual value: stick 0.3 against
    // manual -1 gives -1.
    if (_manual) {
        // A touch arrow held wins over an idle stick, but a real stick push still counts.
        axes.x = std::fabs(axes.x) > std::fabs(_manualMovement.x) ? axes.x : _manualMovement.x;
        axes.y = std::fabs(axes.y) > std::fabs(_manualMovement.y) ? axes.y : _manualMovement.y;
    }
    _movement = axes;
    JumpButton.Sample(jump || _syntheticJump);
    shootButton.Sample(shoot || _syntheticShoot || _shootTap);
    // Dropped only after sampling, so a lone tap reads Down in this step and Up in the next. A tap
    // while shooting is already held makes no new Down.
    _shootTap = false;
    ThrowButton.Sample(thrown);
    PauseButton.Sample(pause);
}

}  // namespace kit
