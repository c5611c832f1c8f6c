#pragma once
#include "engine/Math.h"
#include "engine/render/RectF.h"

namespace qe {

// One pointer as the UI sees it.
struct UiPointerEvent {
    int pointerId = 0;
    Vec2 pixel;           // window pixels
    Vec2 canvasDelta;     // movement since the last frame, canvas units (y up)
    bool inside = false;  // over the element that took the press
    RectF elementRect;    // the receiving element's rectangle, its own space
};

// What buttons, toggles and scroll views implement to receive taps and drags. The event system sends
// a press to the nearest handler at or above the tapped element; when the pointer moves past a small
// distance and a handler above wants drags, the press is cancelled and the drag goes there.
class UiPointerHandler {
public:
    virtual ~UiPointerHandler() = default;
    virtual bool IsInteractable() const { return true; }
    virtual bool TakesPress() const { return true; }
    virtual void OnPointerDown(const UiPointerEvent&) {}
    virtual void OnPointerHeld(const UiPointerEvent&) {}
    virtual void OnPointerUp(const UiPointerEvent&) {}
    virtual void OnPointerCancel() {}
    virtual bool WantsDrag() const { return false; }
    virtual void OnDragBegin(const UiPointerEvent&) {}
    virtual void OnDrag(const UiPointerEvent&) {}
    virtual void OnDragEnd(const UiPointerEvent&) {}
    // Keyboard or controller: Submit on the selected element.
    virtual void OnSubmit() {}
};

}  // namespace qe
