#include "engine/ui/UiButton.h"

namespace qe {

void UiButton::OnPointerDown(const UiPointerEvent& e) {
    if (!IsInteractable()) return;
    UiSelectable::OnPointerDown(e);
    onPress.Invoke();
}

void UiButton::OnPointerHeld(const UiPointerEvent&) {
    if (IsPressed() && IsInteractable()) onHeld.Invoke();
}

void UiButton::OnPointerUp(const UiPointerEvent& e) {
    const bool wasPressed = IsPressed();
    UiSelectable::OnPointerUp(e);
    if (!wasPressed) return;
    onRelease.Invoke();
    if (e.inside && IsInteractable()) onClick.Invoke();
}

void UiButton::OnPointerCancel() {
    const bool wasPressed = IsPressed();
    UiSelectable::OnPointerCancel();
    if (wasPressed) onRelease.Invoke();
}

void UiButton::OnSubmit() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace qe
