/*
 * Answers input queries from recorded frames. Advance shifts the current frame into the previous
 * one and loads the next; the button edges come from comparing the two. The frame list is held by
 * reference, so it must outlive this object.
 */
#include "level/ReplayInput.h"

uint8_t ReplayInput::ButtonBit(std::string_view name) {
    if (name == "Jump") return ReplayFrame::Jump;
    if (name == "Attack") return ReplayFrame::Attack;
    if (name == "Throw") return ReplayFrame::Throw;
    if (name == "Pause") return ReplayFrame::Pause;
    // An unknown name gives no bit, so all three button queries answer false for it.
    return 0;
}

void ReplayInput::Advance() {
    _previous = _current;
    _current = _index < _frames.size() ? _frames[_index] : ReplayFrame{};
    ++_index;
}

bool ReplayInput::GetButton(std::string_view name) const { return (_current.buttons & ButtonBit(name)) != 0; }

// Before the first Advance both frames are empty, so a button held in the very first recorded
// frame counts as pressed there.
bool ReplayInput::GetButtonDown(std::string_view name) const {
    const uint8_t bit = ButtonBit(name);
    return (_current.buttons & bit) && !(_previous.buttons & bit);
}

bool ReplayInput::GetButtonUp(std::string_view name) const {
    const uint8_t bit = ButtonBit(name);
    return !(_current.buttons & bit) && (_previous.buttons & bit);
}

float ReplayInput::GetAxis(std::string_view name) const {
    if (name == "Horizontal") return _current.horizontal;
    if (name == "Vertical") return _current.vertical;
    return 0;
}
