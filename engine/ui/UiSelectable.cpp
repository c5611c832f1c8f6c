/*
 * Keeps the pressed state of a control and shows it. Pointer events only set flags through
 * SetPressed; OnUpdate turns them into a tint and an eased scale, and OnDisable ends the squash at
 * once.
 */
#include "engine/ui/UiSelectable.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace qe {

void UiSelectable::SetPressed(bool pressed) {
    // The rest scale is taken only when no squash is running. A second press during the release
    // would otherwise store the shrunken scale as the normal one.
    if (pressed && !_squashed) {
        _restScale = GetTransform().scale;
        _squashed = true;
    }
    _pressed = pressed;
}

void UiSelectable::OnPointerDown(const UiPointerEvent&) {
    if (IsInteractable()) SetPressed(true);
}

void UiSelectable::OnPointerUp(const UiPointerEvent&) { SetPressed(false); }
void UiSelectable::OnPointerCancel() { SetPressed(false); }

void UiSelectable::OnUpdate() {
    UiGraphic* graphic = targetGraphic ? targetGraphic.Get() : Owner().Get<UiGraphic>();
    if (graphic) {
        graphic->stateTint = !IsInteractable() ? disabledTint
                             : _pressed        ? pressedTint
                             : _selected       ? selectedTint
                                               : normalTint;
    }
    if (!_squashed) return;
    // Pressing squashes quickly and lets go a little slower; real time, so it works while paused.
    const float dt = GetWorld().Time().realStep;
    // At these rates a full press takes about 0.06 s and a full release 0.1 s.
    _squash = _pressed ? std::min(1.0f, _squash + dt * 18) : std::max(0.0f, _squash - dt * 10);
    // With pressedScale 0.94 and _squash 0.5, k is 1 - 0.06 * 0.5 = 0.97.
    const float k = 1 - (1 - pressedScale) * _squash;
    GetTransform().scale = {_restScale.x * k, _restScale.y * k, _restScale.z};
    // Cleared only after the line above has written the scale with k = 1, so the rest scale is
    // back in place.
    if (!_pressed && _squash <= 0) _squashed = false;
}

void UiSelectable::OnDisable() {
    if (_squashed) GetTransform().scale = _restScale;
    _squashed = false;
    _pressed = false;
    _squash = 0;
}

}  // namespace qe
