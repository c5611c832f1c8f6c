#pragma once
#include "engine/Event.h"
#include "engine/ui/UiSelectable.h"

namespace qe {

// A tap target. onClick fires when a press is released over the button; onPress when it goes down,
// onHeld every frame while it is held (hold-to-confirm, charge), onRelease whenever it is let go.
// Nothing fires while it is not acceptsInput.
class UiButton final : public UiSelectable {
public:
    Event<> onClick;
    Event<> onPress;
    Event<> onHeld;
    Event<> onRelease;

    void OnPointerDown(const UiPointerEvent& e) override;
    void OnPointerHeld(const UiPointerEvent& e) override;
    void OnPointerUp(const UiPointerEvent& e) override;
    void OnPointerCancel() override;
    void OnSubmit() override;
};

}  // namespace qe
