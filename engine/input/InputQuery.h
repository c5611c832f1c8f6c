#pragma once
#include <span>
#include <string_view>

#include "engine/input/Pointer.h"

namespace qe {

class World;

// What the rest of the engine reads of the input, per simulated frame. The input system implements
// it; tests may plug in a fake (a WorldSystem that also derives from InputQuery).
// Virtual buttons: "Jump", "Attack", "Throw", "Pause", "Submit", "Cancel", "Left", "Right", "Up",
// "Down"; axes: "Horizontal", "Vertical" in [-1, 1] after the dead zone, and "Wheel", the mouse wheel's
// notches this frame.
class InputQuery {
public:
    virtual ~InputQuery() = default;
    virtual std::span<const Pointer> Pointers() const = 0;
    virtual void ClaimPointer(int id) = 0;
    virtual bool GetButton(std::string_view name) const = 0;      // held
    virtual bool GetButtonDown(std::string_view name) const = 0;  // went down this frame
    virtual bool GetButtonUp(std::string_view name) const = 0;    // went up this frame
    virtual float GetAxis(std::string_view name) const = 0;
    virtual InputDevice LastDevice() const = 0;

    // The world's input, or nullptr when it has none.
    static InputQuery* Find(World& world);
};

}  // namespace qe
