/*
 * Turns a scenario's key, button and pointer actions into SDL events built by hand and passes them
 * straight to the input system's HandleEvent, not through SDL's own queue. Timed key holds live in
 * _held, which Hold fills and Release and BeforeFrame empty. BeforeFrame has to run once ahead of
 * each simulated frame, since it is what counts the holds down.
 */
#include "app/ScenarioInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/InputSystem.h"

namespace {

// The scripted controller's instance id: a number SDL would not give a real one this early.
constexpr int kScriptedPad = 4711;

}  // namespace

void ScenarioInput::Key(int scancode, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    _input.HandleEvent(e);
}

void ScenarioInput::Hold(int scancode, long frames) {
    // An older hold of the same key goes first; otherwise its countdown would let the key up in
    // the middle of the new one.
    Release(scancode);
    Key(scancode, true);
    _held.push_back({scancode, frames});
}

void ScenarioInput::Release(int scancode) {
    std::erase_if(_held, [&](const Held& h) { return h.scancode == scancode; });
    Key(scancode, false);
}

void ScenarioInput::BeforeFrame() {
    // Letting go comes before counting down, so Hold(k, 1) spans one whole frame: 1 becomes 0 now,
    // and the next call releases the key. A hold of -1 matches neither test and stays.
    for (const Held& h : _held)
        if (h.framesLeft == 0) Key(h.scancode, false);
    std::erase_if(_held, [](const Held& h) { return h.framesLeft == 0; });
    for (Held& h : _held)
        if (h.framesLeft > 0) --h.framesLeft;
}

void ScenarioInput::PadButton(int button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = kScriptedPad;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    _input.HandleEvent(e);
}

void ScenarioInput::Unplug() {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = kScriptedPad;
    _input.HandleEvent(e);
}

void ScenarioInput::Pointer(qe::Vec2 at, bool finger, int change, qe::Vec2 viewport) {
    SDL_Event e{};
    if (finger) {
        if (change == 0) return;
        e.type = change > 0 ? SDL_FINGERDOWN : SDL_FINGERUP;
        e.tfinger.fingerId = 1;
        // SDL gives finger positions as fractions of the window: x 960 in a viewport 1920 wide is
        // 0.5.
        e.tfinger.x = at.x / viewport.x;
        e.tfinger.y = at.y / viewport.y;
    } else if (change == 0) {
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(at.x);
        e.motion.y = static_cast<int>(at.y);
    } else {
        e.type = change > 0 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = change > 0 ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(at.y);
    }
    _input.HandleEvent(e);
}
