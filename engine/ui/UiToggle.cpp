/*
 * Holds an on/off value, keeps the checkmark in step with it and works with the group so that
 * turning one toggle on turns the others off.
 */
#include "engine/ui/UiToggle.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiToggleGroup.h"

namespace qe {

void UiToggle::SetIsOn(bool on, bool notify) {
    if (on == _isOn) {
        ShowCheckmark();
        return;
    }
    _isOn = on;
    // _isOn is already set here. The group answers with SetIsOn(false) on the others, which does
    // not call NotifyOn again, so the exchange ends; their listeners run before this toggle's.
    if (on && _group) _group->NotifyOn(*this);
    ShowCheckmark();
    if (notify) onValueChanged.Raise(on);
}

void UiToggle::SetGroup(UiToggleGroup* group) {
    if (_group) _group->Unregister(*this);
    _group = Ref<UiToggleGroup>(group);
    if (group) {
        group->Register(*this);
        // A toggle that joins while on wins over the one already on in the group.
        if (_isOn) group->NotifyOn(*this);
    }
}

void UiToggle::Flip() {
    if (!IsInteractable()) return;
    // The one toggle on in a strict group stays on.
    if (_isOn && _group && !_group->allowSwitchOff) return;
    SetIsOn(!_isOn);
}

void UiToggle::OnPointerUp(const UiPointerEvent& e) {
    // Read first, because the base call clears the pressed state. A press that was cancelled is no
    // longer set, so its release does not flip.
    const bool wasPressed = IsPressed();
    UiSelectable::OnPointerUp(e);
    if (wasPressed && e.inside) Flip();
}

void UiToggle::OnSubmit() { Flip(); }
void UiToggle::OnStart() { ShowCheckmark(); }

void UiToggle::ShowCheckmark() {
    if (SceneObject* mark = checkmark.Get()) mark->SetLive(_isOn);
}

}  // namespace qe
