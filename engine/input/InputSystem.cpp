/*
 * Gathers raw SDL events and turns them, once per simulated frame, into the state the game reads.
 * HandleEvent updates held flags and counts presses and releases; BeginFrame copies these into
 * frame buttons and pointers, then clears the counts. Button and pointer queries read that copy,
 * while stick positions and the last device are read live. Synthetic presses go through the same
 * raw state as keys, so a virtual button does not care what pressed it.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/World.h"
#include "engine/input/TouchControls.h"
#include "engine/render/RenderSystem.h"

namespace qe {
namespace {

// Finger ids start at 1, so they cannot collide with this one.
constexpr int kMousePointer = 0;

// Stretches what lies beyond the dead zone back over 0 to 1, so the value does not jump at the
// edge: with a zone of 0.2, 0.6 gives 0.4 / 0.8 = 0.5 and -0.6 gives -0.5. The min also catches
// SDL's lowest axis value, which lands just below -1.
float ApplyDeadZone(float v, float deadZone) {
    const float a = std::fabs(v);
    if (a <= deadZone) return 0;
    return std::copysign(std::min(1.0f, (a - deadZone) / (1 - deadZone)), v);
}

}  // namespace

InputSystem::InputSystem() = default;

InputSystem::~InputSystem() {
    for (auto& [id, pad] : _controllers) SDL_GameControllerClose(pad);
}

InputSystem& InputSystem::Of(World& world) {
    if (auto* existing = world.GetSystem<InputSystem>()) return *existing;
    return world.AddSystem<InputSystem>();
}

void InputSystem::SetDisplay(Vec2 windowPoints, Vec2 drawablePixels) {
    _drawable = drawablePixels;
    // A window without size keeps the last scale instead of dividing by zero.
    if (windowPoints.x > 0 && windowPoints.y > 0)
        _pointScale = {drawablePixels.x / windowPoints.x, drawablePixels.y / windowPoints.y};
}

void InputSystem::Press(RawButton& b, bool down) {
    if (down == b.held) return;  // key repeat
    b.held = down;
    (down ? b.presses : b.releases)++;
}

void InputSystem::Key(int scancode, bool down) {
    // Must come before Press, which sets `held` and would hide that the key is newly down.
    if (down && !_keys[scancode].held) _pendingKey = scancode;
    Press(_keys[scancode], down);
    _lastDevice = InputDevice::Keyboard;
}

void InputSystem::PadButton(int button, bool down) {
    if (down && !_pad[button].held) _pendingPadButton = button;
    Press(_pad[button], down);
    _lastDevice = InputDevice::Controller;
}

// `change` is 1 for a press, -1 for a release and 0 for a move. Moves of a finger that is not down
// are ignored, but the mouse is followed while hovering.
void InputSystem::PointerEvent(int id, Vec2 position, int change, bool mouse) {
    RawPointer& p = _rawPointers[id];
    if (change == 0 && !p.held && !mouse) return;
    p.mouse = mouse;
    p.position = position;
    if (change > 0 && !p.held) {
        p.held = true;
        p.pressPosition = position;
        // The first press in a frame restarts the movement here, so the delta does not include the
        // way the pointer came before it.
        if (p.presses == 0 && p.releases == 0) p.lastFramePosition = position;
        ++p.presses;
    } else if (change < 0 && p.held) {
        p.held = false;
        ++p.releases;
    }
    if (change != 0) _lastDevice = mouse ? InputDevice::Mouse : InputDevice::Touch;
}

void InputSystem::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!e.key.repeat) Key(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            _lastController = e.cbutton.which;
            PadButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const float v = e.caxis.value / 32767.0f;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) _stickX = v;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) _stickY = v;
            // Drift inside the dead zone must not make the controller the device in use.
            if (std::fabs(v) > deadZone) {
                _lastDevice = InputDevice::Controller;
                _lastController = e.caxis.which;
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            ControllerAdded(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ControllerRemoved(e.cdevice.which);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report touches as mouse events. They are dropped because the finger
            // events below already cover them and would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            PointerEvent(kMousePointer, {e.button.x * _pointScale.x, e.button.y * _pointScale.y},
                         e.type == SDL_MOUSEBUTTONDOWN ? 1 : -1, true);
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports the opposite sign, so it is turned back. Notches add up
            // until the next frame takes them.
            _wheelRaw += static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            PointerEvent(kMousePointer, {e.motion.x * _pointScale.x, e.motion.y * _pointScale.y}, 0, true);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger positions arrive as fractions of the window, hence the scaling by the
            // drawable size below rather than by the point scale.
            const int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xFFFF);
            const int change = e.type == SDL_FINGERDOWN ? 1 : e.type == SDL_FINGERUP ? -1 : 0;
            PointerEvent(id, {e.tfinger.x * _drawable.x, e.tfinger.y * _drawable.y}, change, false);
            break;
        }
        default:
            break;
    }
}

// SDL names a new controller by device index but a removed one by instance id, so the map is keyed
// by the instance id. Opening a pad that is already open only raises SDL's reference count, and
// the extra close for a known pad gives that back.
void InputSystem::ControllerAdded(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (_controllers.contains(instance)) {
        SDL_GameControllerClose(pad);
        return;
    }
    _controllers[instance] = pad;
}

void InputSystem::ControllerRemoved(int instanceId) {
    auto it = _controllers.find(instanceId);
    if (it != _controllers.end()) {
        SDL_GameControllerClose(it->second);
        _controllers.erase(it);
    }
    // Only noted here; BeginFrame raises the event and pauses the world, so listeners run at a
    // fixed point of the frame and not in the middle of event handling.
    if (instanceId == _lastController && _lastDevice == InputDevice::Controller) _lostPending = true;
    if (instanceId == _lastController) {
        // An unplugged pad may send no more releases, so its buttons would stay down without this.
        for (auto& [button, state] : _pad) Press(state, false);
        _stickX = _stickY = 0;
    }
}

// Counts as real releases, so the next frame reports the buttons and pointers as up.
void InputSystem::ReleaseAll() {
    for (auto& [k, b] : _keys) Press(b, false);
    for (auto& [k, b] : _pad) Press(b, false);
    for (auto& [k, b] : _synthetic) Press(b, false);
    for (auto& [id, p] : _rawPointers)
        if (p.held) {
            p.held = false;
            ++p.releases;
        }
    _stickX = _stickY = 0;
}

void InputSystem::PressSynthetic(const std::string& button) { Press(_synthetic[button], true); }
void InputSystem::ReleaseSynthetic(const std::string& button) { Press(_synthetic[button], false); }

// The release waits in `_tapRelease` until SnapshotButtons has seen the press.
void InputSystem::TapSynthetic(const std::string& button) {
    Press(_synthetic[button], true);
    _tapRelease.insert(button);
}

// The claim lasts for this frame; the next snapshot builds the pointers anew.
void InputSystem::ClaimPointer(int id) {
    for (Pointer& p : _pointers)
        if (p.id == id) p.claimed = true;
}

void InputSystem::BeginFrame(World& world) {
    // Pointers first: the touch controls turn fingers into this frame's button presses.
    SnapshotPointers();
    const Vec2 viewport = RenderSystem::Of(world).Viewport();
    world.ForEachFound<TouchControls>([&](TouchControls& touch) {
        if (touch.Runs()) touch.Process(*this, viewport);
    });
    // Has to follow the touch controls, or their presses would show one frame late.
    SnapshotButtons();
    _wheel = _wheelRaw;
    _wheelRaw = 0;
    if (_lostPending) {
        _lostPending = false;
        controllerLost.Raise();
        world.SetPaused(true);
    }
}

// Taking `&_keys[k]` creates a missing entry, and std::map never moves its entries, so the
// pointers stay good as the maps grow. The set drops names that occur in both the bindings and the
// synthetic presses.
void InputSystem::RebuildButtonTable() {
    _buttonTable.clear();
    // A button is the union of its keys, its controller buttons and its synthetic press.
    std::set<std::string, std::less<>> names;
    for (std::string& name : _bindings.ButtonNames()) names.insert(std::move(name));
    for (const auto& [name, raw] : _synthetic) names.insert(name);
    for (const std::string& name : names) {
        ButtonSources sources;
        for (int k : _bindings.Keys(name)) sources.raw.push_back(&_keys[k]);
        for (int b : _bindings.ControllerButtons(name)) sources.raw.push_back(&_pad[b]);
        if (auto it = _synthetic.find(name); it != _synthetic.end()) sources.raw.push_back(&it->second);
        sources.frame = &_frame[name];
        _buttonTable.push_back(std::move(sources));
    }
    // What SnapshotButtons compares to decide whether the table is still current.
    _tableStamp = _bindings.Stamp();
    _tableSynthetics = _synthetic.size();
}

void InputSystem::SnapshotButtons() {
    // Taken and reset in one step, so a key shows as newly pressed for exactly one frame.
    _frameKey = std::exchange(_pendingKey, -1);
    _framePadButton = std::exchange(_pendingPadButton, -1);
    // Synthetic buttons are only ever added, so their count tells whether a new one came.
    if (_tableStamp != _bindings.Stamp() || _tableSynthetics != _synthetic.size()) RebuildButtonTable();
    for (const ButtonSources& button : _buttonTable) {
        bool held = false;
        int presses = 0;
        for (const RawButton* b : button.raw) {
            // With several sources a button stays held until the last lets go, and pressing a
            // second key while the first is down gives no new `down`.
            held = held || b->held;
            presses += b->presses;
        }
        FrameButton& f = *button.frame;
        const bool was = f.held;
        // A press and release between two frames reads as down now and up in the next frame.
        f.down = !was && (held || presses > 0);
        f.up = was && !held;
        // For a tap between frames held is false and presses is 1: this frame gets down and held,
        // and because `was` is then true the next gets up.
        f.held = held || f.down;
    }
    // Cleared only after the whole table is read, since one key may feed several buttons, as Space
    // does for Jump and Submit.
    for (auto& [k, b] : _keys) b.presses = b.releases = 0;
    for (auto& [k, b] : _pad) b.presses = b.releases = 0;
    for (auto& [k, b] : _synthetic) b.presses = b.releases = 0;
    // After the counts are cleared, so the release belongs to the next frame and the tap is up
    // there.
    for (const std::string& name : _tapRelease) Press(_synthetic[name], false);
    _tapRelease.clear();
}

void InputSystem::SnapshotPointers() {
    _pointers.clear();
    for (auto it = _rawPointers.begin(); it != _rawPointers.end();) {
        RawPointer& raw = it->second;
        // A hovering mouse is tracked but not listed. A pointer that was let go is listed once
        // more to carry its `up`.
        const bool active = raw.held || raw.presses > 0 || raw.releases > 0;
        if (active) {
            Pointer p;
            p.id = it->first;
            p.position = raw.position;
            p.pressPosition = raw.pressPosition;
            p.delta = raw.position - raw.lastFramePosition;
            p.down = raw.presses > 0;
            // Unlike a button, a pointer tapped between two frames has down, held and up all set
            // in the same frame, because a finger's entry is erased right after.
            p.up = !raw.held && raw.releases > 0;
            p.held = raw.held || p.down;
            p.mouse = raw.mouse;
            _pointers.push_back(p);
        }
        raw.lastFramePosition = raw.position;
        raw.presses = raw.releases = 0;
        // The mouse entry stays, so its last position is known for the next delta.
        if (!raw.held && !raw.mouse)
            it = _rawPointers.erase(it);
        else
            ++it;
    }
}

// A name that no binding or synthetic press has introduced reads as not held.
bool InputSystem::GetButton(std::string_view name) const {
    auto it = _frame.find(name);
    return it != _frame.end() && it->second.held;
}

bool InputSystem::GetButtonDown(std::string_view name) const {
    auto it = _frame.find(name);
    return it != _frame.end() && it->second.down;
}

bool InputSystem::GetButtonUp(std::string_view name) const {
    auto it = _frame.find(name);
    return it != _frame.end() && it->second.up;
}

// Keys, stick and touch are summed and then clamped: Right held with the stick at 0.6 gives 1 +
// 0.5, cut to 1. Left and Right together cancel out. SDL's stick Y grows downwards, so it is
// subtracted to make up positive.
float InputSystem::GetAxis(std::string_view name) const {
    // Wheel notches turned this frame (up positive); not a stick, so not clamped.
    if (name == "Wheel") return _wheel;
    float v = 0;
    if (name == "Horizontal")
        v = (GetButton("Right") ? 1.0f : 0.0f) - (GetButton("Left") ? 1.0f : 0.0f) + ApplyDeadZone(_stickX, deadZone) +
            ApplyDeadZone(_touchStick.x, deadZone);
    else if (name == "Vertical")
        v = (GetButton("Up") ? 1.0f : 0.0f) - (GetButton("Down") ? 1.0f : 0.0f) - ApplyDeadZone(_stickY, deadZone) +
            ApplyDeadZone(_touchStick.y, deadZone);
    return std::clamp(v, -1.0f, 1.0f);
}

}  // namespace qe
