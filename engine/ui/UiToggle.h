#pragma once
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/UiSelectable.h"

namespace qe {

class SceneObject;
class UiToggleGroup;

// An on/off switch. A tap flips it; the checkmark object is shown while it is on. In a group, turning
// one on turns the others off, and the last one on stays on unless the group allows none.
class UiToggle final : public UiSelectable {
public:
    Event<bool> onValueChanged;
    Ref<SceneObject> checkmark;

    bool IsOn() const { return _isOn; }
    // Changes the value; listeners hear it only when it changed and notify is set.
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(UiToggleGroup* group);
    UiToggleGroup* Group() const { return _group.Get(); }

    void OnPointerUp(const UiPointerEvent& e) override;
    void OnSubmit() override;
    void OnStart() override;

private:
    void Flip();
    void ShowCheckmark();
    bool _isOn = false;
    Ref<UiToggleGroup> _group;
};

}  // namespace qe
