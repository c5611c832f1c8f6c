/*
 * Turns pointer and submit calls into the button's events, on top of the pressed state that
 * UiSelectable keeps.
 */
#include "engine/ui/UiButton.h"

namespace qe {

void UiButton::OnPointerDown(const UiPointerEvent& e) {
    if (!IsInteractable()) return;
    UiSelectable::OnPointerDown(e);
    onPress.Raise();
}

void UiButton::OnPointerHeld(const UiPointerEvent&) {
    if (IsPressed() && IsInteractable()) onHeld.Raise();
}

void UiButton::OnPointerUp(const UiPointerEvent& e) {
    // Taken before the base class handles the release, so it tells whether this button was pressed
    // until now.
    const bool wasPressed = IsPressed();
    UiSelectable::OnPointerUp(e);
    if (!wasPressed) return;
    onRelease.Raise();
    // Asked after onRelease, whose listeners may have disabled the button.
    if (e.inside && IsInteractable()) onClick.Raise();
}

void UiButton::OnPointerCancel() {
    const bool wasPressed = IsPressed();
    UiSelectable::OnPointerCancel();
    if (wasPressed) onRelease.Raise();
}

void UiButton::OnSubmit() {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace qe
