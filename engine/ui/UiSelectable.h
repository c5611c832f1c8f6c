#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiPointerHandler.h"

namespace qe {

// Base of buttons and toggles: the acceptsInput flag, the colour tint of each state, the small
// squash while pressed, and being the selected element for keyboard and controller navigation.
class UiSelectable : public Component, public UiPointerHandler {
public:
    bool acceptsInput = true;
    Color normalTint = Color::White();
    Color pressedTint = Color::FromBytes(215, 215, 215);
    Color selectedTint = Color::FromBytes(255, 250, 225);
    Color disabledTint = Color::FromBytes(150, 150, 150, 200);
    float pressedScale = 0.94f;
    Ref<UiGraphic> targetGraphic;  // defaults to the graphic on the same object

    bool IsInteractable() const override { return acceptsInput && _groupInteractable; }
    bool IsPressed() const { return _pressed; }
    bool IsSelected() const { return _selected; }

    // Called by the event system.
    void SetSelected(bool selected) { _selected = selected; }
    void SetGroupInteractable(bool value) { _groupInteractable = value; }

    void OnPointerDown(const UiPointerEvent& e) override;
    void OnPointerUp(const UiPointerEvent& e) override;
    void OnPointerCancel() override;
    void OnUpdate() override;
    void OnDisable() override;

protected:
    void SetPressed(bool pressed);

private:
    bool _pressed = false;
    bool _selected = false;
    bool _groupInteractable = true;
    bool _squashed = false;
    Vec3 _restScale{1, 1, 1};
    float _squash = 0;  // 0 at rest, 1 fully pressed
};

}  // namespace qe
