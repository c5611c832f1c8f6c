#pragma once
#include <cstdint>
#include <vector>

#include "engine/input/InputQuery.h"
#include "level/ReplayFile.h"

// Plays recorded frames back as the game's input: one frame per simulated frame, buttons going down and
// up where the recording changed them. Past the last frame everything is let go.
class ReplayInput final : public qe::InputQuery {
public:
    explicit ReplayInput(const std::vector<ReplayFrame>& frames) : _frames(frames) {}

    // Moves to the next frame; called once per simulated frame before anything reads input.
    void Advance();
    size_t Position() const { return _index; }
    bool Finished() const { return _index >= _frames.size(); }

    std::span<const qe::Pointer> Pointers() const override { return {}; }
    void ClaimPointer(int) override {}
    bool GetButton(std::string_view name) const override;
    bool GetButtonDown(std::string_view name) const override;
    bool GetButtonUp(std::string_view name) const override;
    float GetAxis(std::string_view name) const override;
    qe::InputDevice LastDevice() const override { return qe::InputDevice::Keyboard; }

    static uint8_t ButtonBit(std::string_view name);

private:
    const std::vector<ReplayFrame>& _frames;
    size_t _index = 0;  // one past the current frame
    ReplayFrame _current, _previous;
};
