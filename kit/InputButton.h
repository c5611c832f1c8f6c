#pragma once

namespace kit {

// Down: pressed this frame; Pressed: held since an earlier frame; Up: released this frame.
enum class ButtonState { Off, Down, Pressed, Up };

struct InputButton {
    ButtonState State = ButtonState::Off;

    bool IsDown() const { return State == ButtonState::Down; }
    bool IsPressed() const { return State == ButtonState::Down || State == ButtonState::Pressed; }
    bool IsUp() const { return State == ButtonState::Up; }
    // Moves the state on from whether the button is held in this frame.
    void Sample(bool held) {
        const bool was = IsPressed();
        State = held ? (was ? ButtonState::Pressed : ButtonState::Down) : (was ? ButtonState::Up : ButtonState::Off);
    }
};

}  // namespace kit
