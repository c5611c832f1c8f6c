#pragma once
#include <vector>

#include "engine/Math.h"

namespace qe {
class InputSystem;
}

// What a scenario's player does with the keyboard, a controller, the mouse and a finger, handed to the input
// system as the window would hand it the device's events.
class ScenarioInput final {
public:
    explicit ScenarioInput(qe::InputSystem& input) : _input(input) {}

    void Key(int scancode, bool down);
    // Holds a key for this many frames (-1: until Release), while the scenario goes on.
    void Hold(int scancode, long frames);
    void Release(int scancode);
    void PadButton(int button, bool down);
    // The controller pressed last goes away.
    void Unplug();
    // change: 1 press, -1 release, 0 a move (the mouse only). Positions are window pixels of `viewport`.
    void Pointer(qe::Vec2 at, bool finger, int change, qe::Vec2 viewport);
    // Before each frame: held keys whose time is up are let go.
    void BeforeFrame();

private:
    struct Held {
        int scancode = 0;
        long framesLeft = -1;
    };
    qe::InputSystem& _input;
    std::vector<Held> _held;
};
