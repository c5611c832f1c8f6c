/*
 * Draws on-screen controls and turns pointers into a stick value and a synthetic Jump press. An
 * update lays the controls out for the viewport, gives new pointers to the part they touch and
 * follows them in _owners until they lift; the stick value is then worked out from the parts still
 * held. Hiding or disabling the controls goes through Release. DrawOverlay shows the result using
 * the same layout rule.
 */
#include "kit/TouchControls.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "kit/InputManager.h"

namespace kit {
namespace {
enum Part { kLeft = 0, kRight = 1, kStick = 2, kJump = 3 };

bool Inside(qe::Vec2 p, qe::Vec2 c, float r) { return (p - c).Length() <= r; }

void Arrow(qe::DrawList& list, qe::Vec2 c, float r, float dir, qe::Color color) {
    // The tip lies on the side of dir, -1 for left and 1 for right, and the other two points sit
    // behind it.
    const qe::Vec2 points[3] = {
        {c.x + dir * r * 0.45f, c.y}, {c.x - dir * r * 0.3f, c.y - r * 0.42f}, {c.x - dir * r * 0.3f, c.y + r * 0.42f}};
    list.ConvexPolygon(points, color);
}
}  // namespace

TouchControls::Layout TouchControls::LayoutFor(qe::Vec2 viewport) const {
    // Everything scales with the viewport height: with scale at 1, a height of 1080 gives a factor
    // of 1 and 540 gives 0.5.
    const float s = viewport.y / 1080.0f * scale;
    return {{170 * s, viewport.y - 170 * s},
            {410 * s, viewport.y - 170 * s},
            {270 * s, viewport.y - 260 * s},
            {viewport.x - 220 * s, viewport.y - 200 * s},
            100 * s,
            160 * s,
            70 * s,
            125 * s};
}

bool TouchControls::UsesJoystick() const {
    const InputManager* input = InputManager::Instance();
    return input && input->movementControl == MovementControl::Joystick;
}

bool TouchControls::Visible() const {
    if (forceVisible) return true;
    const auto* input = GetWorld().GetSystem<qe::InputSystem>();
    if (!input) return false;
    const qe::InputDevice d = input->LastDevice();
    return d == qe::InputDevice::Touch || d == qe::InputDevice::Mouse;
}

void TouchControls::OnUpdate() {
    auto* input = GetWorld().GetSystem<qe::InputSystem>();
    if (!input) return;
    if (auto* render = GetWorld().GetSystem<qe::RenderSystem>()) _viewport = render->Viewport();
    if (!Visible()) {
        // Hidden controls no longer track pointers and would miss the finger lifting, so what they
        // hold is let go here.
        Release(input);
        return;
    }
    TrackPointers(*input, LayoutFor(_viewport));
}

void TouchControls::TrackPointers(qe::InputSystem& input, const Layout& layout) {
    const bool joystick = UsesJoystick();
    for (const qe::Pointer& p : input.Pointers()) {
        if (p.down && !p.claimed) {
            int part = -1;
            // The touch areas are 15 to 30 percent larger than the drawn circles, and where they
            // overlap jump wins.
            if (Inside(p.position, layout.jump, layout.jumpRadius * 1.2f))
                part = kJump;
            else if (joystick && Inside(p.position, layout.stick, layout.stickRadius * 1.3f))
                part = kStick;
            else if (!joystick && Inside(p.position, layout.left, layout.arrowRadius * 1.15f))
                part = kLeft;
            else if (!joystick && Inside(p.position, layout.right, layout.arrowRadius * 1.15f))
                part = kRight;
            if (part < 0) continue;
            _owners[p.id] = part;
            if (part == kJump) {
                _jumpPointer = p.id;
                input.PressSynthetic("Jump");
            }
        }
        auto it = _owners.find(p.id);
        // A pointer that did not go down on a control is left for others, even if it slides onto
        // one.
        if (it == _owners.end()) continue;
        input.ClaimPointer(p.id);
        if (it->second == kStick) _stickTouch = p.position;
        // A finger may slide from one arrow to the other without lifting.
        if (it->second == kLeft || it->second == kRight)
            it->second = p.position.x < (layout.left.x + layout.right.x) * 0.5f ? kLeft : kRight;
        // Tested after the press, so a tap that goes down and up within one update still gives a
        // press and a release.
        if (p.up) {
            if (it->second == kJump) {
                input.ReleaseSynthetic("Jump");
                _jumpPointer = -1;
            }
            _owners.erase(it);
        }
    }
    // Rebuilt from the held parts each time, so lifting the last finger returns it to zero.
    qe::Vec2 stick{};
    for (const auto& [id, part] : _owners) {
        if (part == kLeft) stick.x = -1;
        if (part == kRight) stick.x = 1;
        if (part == kStick) {
            const qe::Vec2 d = _stickTouch - layout.stick;
            // The length is capped at the rim: with a stickRadius of 100, a touch 50 to the right
            // gives 0.5 and one 200 away gives 1.
            const float len = std::min(d.Length(), layout.stickRadius);
            const qe::Vec2 dir = d.Normalized() * (len / layout.stickRadius);
            stick = {dir.x, -dir.y};  // screen y grows down, the stick's up is +1
        }
    }
    _stick = stick;
    input.SetTouchStick(stick);
}

void TouchControls::Release(qe::InputSystem* input) {
    if (input && _jumpPointer >= 0) input->ReleaseSynthetic("Jump");
    // The stick is cleared only when something was held, as Release runs on every update while the
    // controls are hidden.
    if (input && !_owners.empty()) input->SetTouchStick({});
    _owners.clear();
    _jumpPointer = -1;
    _stick = {};
}

void TouchControls::OnDisable() { Release(GetWorld().GetSystem<qe::InputSystem>()); }

void TouchControls::DrawOverlay(const qe::ScreenDrawContext& context) {
    if (!Visible()) return;
    const Layout l = LayoutFor(context.viewport);
    qe::DrawList& list = context.list;
    const qe::Color base{1, 1, 1, opacity * 0.35f}, rim{1, 1, 1, opacity * 0.8f}, lit{1, 0.85f, 0.3f, opacity};
    auto button = [&](qe::Vec2 c, float r, bool held) {
        list.Circle(c + qe::Vec2{0, r * 0.06f}, r, qe::Color{0, 0, 0, opacity * 0.25f});
        list.Circle(c, r, held ? qe::Color{1, 1, 1, opacity * 0.55f} : base);
        list.Ring(c, r, std::max(2.0f, r * 0.06f), held ? lit : rim);
    };
    if (UsesJoystick()) {
        button(l.stick, l.stickRadius, false);
        // Flips y back to the screen's direction. At full tilt the knob's centre stops half its
        // radius short of the rim, so the knob overhangs by the other half.
        const qe::Vec2 knob = l.stick + qe::Vec2{_stick.x, -_stick.y} * (l.stickRadius - l.knobRadius * 0.5f);
        list.Circle(knob, l.knobRadius, qe::Color{1, 1, 1, opacity * 0.85f});
    } else {
        button(l.left, l.arrowRadius, _stick.x < 0);
        Arrow(list, l.left, l.arrowRadius, -1, rim);
        button(l.right, l.arrowRadius, _stick.x > 0);
        Arrow(list, l.right, l.arrowRadius, 1, rim);
    }
    button(l.jump, l.jumpRadius, JumpHeld());
    const qe::Vec2 c = l.jump;
    const float r = l.jumpRadius;
    const qe::Vec2 up[3] = {
        {c.x, c.y - r * 0.45f}, {c.x + r * 0.4f, c.y + r * 0.15f}, {c.x - r * 0.4f, c.y + r * 0.15f}};
    list.ConvexPolygon(up, rim);
    list.RoundedRect({c.x - r * 0.14f, c.y + r * 0.1f, r * 0.28f, r * 0.32f}, r * 0.05f, rim);
}

}  // namespace kit
