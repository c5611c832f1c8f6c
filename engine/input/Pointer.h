#pragma once
#include "engine/Math.h"

namespace qe {

// A finger or the mouse (id 0) during one frame, in window pixels (origin top-left, y down).
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 pressPosition;    // where it went down
    Vec2 delta;            // movement since the previous frame
    bool down = false;     // went down this frame
    bool held = false;     // is down (also true in the frame it went down)
    bool up = false;       // was released this frame (position is where it left)
    bool claimed = false;  // taken by the touch controls; the UI ignores it
    bool mouse = false;
};

// The device the player used last; the touch controls show only while it is Touch.
enum class InputDevice { Keyboard, Mouse, Controller, Touch };

}  // namespace qe
