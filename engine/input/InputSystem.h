#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/WorldSystem.h"
#include "engine/input/InputQuery.h"
#include "engine/input/KeyBindings.h"

union SDL_Event;
struct _SDL_GameController;

namespace qe {

// Keyboard, controllers, mouse and touch turned into per-frame virtual buttons, axes and pointers.
// The window loop hands it every SDL event as it arrives; each simulated frame (BeginFrame) takes a
// snapshot, so a press and release between two frames still reads as down and then up.
class InputSystem final : public WorldSystem, public InputQuery {
public:
    InputSystem();
    ~InputSystem() override;
    // The world's input system, added on first use.
    static InputSystem& Of(World& world);

    void HandleEvent(const SDL_Event& event);
    // Window size in points and drawable size in pixels (they differ on HiDPI screens).
    void SetDisplay(Vec2 windowPoints, Vec2 drawablePixels);
    // Lets go of everything held (focus loss must not leave a key stuck down).
    void ReleaseAll();

    // A press made by code (on-screen buttons, scripted runs): held until released.
    void PressSynthetic(const std::string& button);
    void ReleaseSynthetic(const std::string& button);
    // Down for one frame, up the next.
    void TapSynthetic(const std::string& button);
    // The touch joystick's deflection, added to the axes this frame.
    void SetTouchStick(Vec2 stick) { _touchStick = stick; }

    KeyBindings& Bindings() { return _bindings; }
    // Where the bindings are kept (input.json beside the save), for screens that rebind; empty when nowhere.
    std::filesystem::path bindingsFile;
    // The key (SDL scancode) and the controller button that went down in this frame, -1 for none: a
    // rebinding screen takes the next one the player presses.
    int KeyPressedThisFrame() const { return _frameKey; }
    int ControllerButtonPressedThisFrame() const { return _framePadButton; }
    float deadZone = 0.2f;

    // InputQuery
    std::span<const Pointer> Pointers() const override { return _pointers; }
    void ClaimPointer(int id) override;
    bool GetButton(std::string_view name) const override;
    bool GetButtonDown(std::string_view name) const override;
    bool GetButtonUp(std::string_view name) const override;
    float GetAxis(std::string_view name) const override;
    InputDevice LastDevice() const override { return _lastDevice; }

    // Raised (and the world told it is paused) when the controller in use is unplugged.
    Event<> controllerLost;
    size_t ControllerCount() const { return _controllers.size(); }

    void BeginFrame(World& world) override;

private:
    struct RawButton {
        bool held = false;
        int presses = 0;  // since the last frame
        int releases = 0;
    };
    struct FrameButton {
        bool held = false, down = false, up = false;
    };
    struct RawPointer {
        Vec2 position, pressPosition, lastFramePosition;
        bool held = false;
        int presses = 0, releases = 0;
        bool mouse = false;
    };
    void Key(int scancode, bool down);
    void PadButton(int button, bool down);
    void PointerEvent(int id, Vec2 position, int change, bool mouse);
    void ControllerAdded(int deviceIndex);
    void ControllerRemoved(int instanceId);
    float RawAxis(std::string_view name) const;
    void SnapshotButtons();
    void RebuildButtonTable();
    void SnapshotPointers();
    static void Press(RawButton& b, bool down);

    KeyBindings _bindings = KeyBindings::Defaults();
    std::map<int, RawButton> _keys, _pad;
    std::map<std::string, RawButton, std::less<>> _synthetic;
    std::set<std::string, std::less<>> _tapRelease;
    std::map<std::string, FrameButton, std::less<>> _frame;
    // Each virtual button with what presses it, built again only when the bindings or the synthetic names
    // change. The pointers are into the maps above, whose entries are never erased.
    struct ButtonSources {
        std::vector<RawButton*> raw;
        FrameButton* frame = nullptr;
    };
    std::vector<ButtonSources> _buttonTable;
    uint64_t _tableStamp = 0;
    size_t _tableSynthetics = 0;
    std::map<int, RawPointer> _rawPointers;
    std::vector<Pointer> _pointers;
    std::map<int, _SDL_GameController*> _controllers;  // by instance id
    float _stickX = 0, _stickY = 0;
    float _wheelRaw = 0, _wheel = 0;
    Vec2 _touchStick;
    Vec2 _pointScale{1, 1}, _drawable{1920, 1080};
    InputDevice _lastDevice = InputDevice::Keyboard;
    int _lastController = -1;
    bool _lostPending = false;
    int _pendingKey = -1, _pendingPadButton = -1;
    int _frameKey = -1, _framePadButton = -1;
};

}  // namespace qe
