/*
 * Turns fingers on the screen into synthetic button presses and a stick deflection, and draws the
 * controls they land on. Process and DrawOverlay both start with Place, which rebuilds _controls
 * only when the viewport, layout or size differs from the last build. A control's pointer (-1 when
 * free) carries its hold from frame to frame: Process sets it, Release clears it and DrawOverlay
 * brightens the fill by it. Dimming and cooldown live in _looks, matched by button name, so a
 * rebuild does not lose them.
 */
#include "engine/input/TouchControls.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DrawList.h"

namespace qe {

bool TouchControls::Visible() const {
    if (alwaysVisible) return true;
    const InputQuery* input = InputQuery::Find(GetWorld());
    return input && input->LastDevice() == InputDevice::Touch;
}

// Adds a default look for a name it has not met. The reference points into a vector, so a later
// call that adds a look can invalidate it; use it at once.
TouchControls::Look& TouchControls::LookOf(std::string_view button) {
    for (Look& l : _looks)
        if (l.button == button) return l;
    _looks.push_back({std::string(button)});
    return _looks.back();
}

void TouchControls::SetDimmed(std::string_view button, bool dimmed) { LookOf(button).dimmed = dimmed; }

// The clamp keeps the sweep drawn from this value within one full circle.
void TouchControls::SetCooldown(std::string_view button, float remaining) {
    LookOf(button).cooldown = std::clamp(remaining, 0.0f, 1.0f);
}

bool TouchControls::IsDimmed(std::string_view button) const {
    for (const Look& l : _looks)
        if (l.button == button) return l.dimmed;
    return false;
}

void TouchControls::Place(Vec2 viewport) {
    // Returning early also preserves each control's pointer and knob, which a rebuild resets.
    if (viewport == _placedFor && layout == _placedLayout && size == _placedSize && !_controls.empty()) return;
    _placedFor = viewport;
    _placedLayout = layout;
    _placedSize = size;
    // Positions on a 1080-high reference screen, from the bottom corners.
    const float s = viewport.y / 1080.0f * size, w = viewport.x, h = viewport.y;
    _controls.clear();
    if (layout == Layout::Arrows) {
        // On a 720-high screen with size 1, s is 0.667, so Left lands at (100, 620) with a radius
        // of about 59.
        _controls.push_back({"Left", {150 * s, h - 150 * s}, 88 * s});
        _controls.push_back({"Right", {360 * s, h - 150 * s}, 88 * s});
        // Down, above and between the arrows: with Jump it drops the hero through a plank.
        _controls.push_back({"Down", {255 * s, h - 330 * s}, 66 * s});
    } else {
        // The empty name marks the joystick; Release, Process and DrawOverlay branch on it.
        _controls.push_back({"", {230 * s, h - 230 * s}, 150 * s});
    }
    _controls.push_back({"Jump", {w - 170 * s, h - 170 * s}, 105 * s});
    _controls.push_back({"Attack", {w - 400 * s, h - 130 * s}, 82 * s});
    _controls.push_back({"Throw", {w - 310 * s, h - 350 * s}, 72 * s});
}

// Places the controls itself, so it can be asked before the first frame. "Left" gives nullopt in
// the joystick layout.
std::optional<Vec2> TouchControls::CenterOf(std::string_view button, Vec2 viewport) {
    Place(viewport);
    for (const Control& c : _controls)
        if (c.button == button) return c.center;
    return std::nullopt;
}

void TouchControls::Release(InputSystem& input, Control& c) {
    if (c.button.empty())
        input.SetTouchStick({});
    else
        input.ReleaseSynthetic(c.button);
    c.pointer = -1;
    c.knob = {};
}

void TouchControls::Process(InputSystem& input, Vec2 viewport) {
    Place(viewport);
    const bool active = Visible();
    for (Control& c : _controls) {
        const auto pointers = input.Pointers();
        const auto it =
            std::find_if(pointers.begin(), pointers.end(), [&](const Pointer& p) { return p.id == c.pointer; });
        // A pointer that is gone from the list counts as lifted, and hiding the controls lets go
        // too, so no button stays pressed behind a hidden control. Releasing before the loop below
        // lets another finger take the control in the same frame.
        if (c.pointer >= 0 && (it == pointers.end() || it->up || !active)) Release(input, c);
        // Tested again because Release sets the pointer to -1; past this test `it` is a valid
        // entry.
        if (c.pointer >= 0) {
            input.ClaimPointer(c.pointer);
            if (c.button.empty()) {
                // With a radius of 150, a finger 75 right of and 75 below the center gives (0.5,
                // 0.5). Beyond the edge only the direction counts, at full length.
                Vec2 d = (it->position - c.center) / c.radius;
                if (d.Length() > 1) d = d.Normalized();
                c.knob = d;
                // The knob keeps the screen's y down, as DrawOverlay adds it to pixels; the stick
                // gets y up, hence the sign.
                input.SetTouchStick({d.x, -d.y});
            }
        }
    }
    if (!active) return;
    for (const Pointer& p : input.Pointers()) {
        if (!p.down || p.claimed || (p.mouse && !alwaysVisible)) continue;
        for (Control& c : _controls) {
            // Controls take a finger a little outside their drawn edge: thumbs are not precise.
            if (c.pointer >= 0 || (p.position - c.center).Length() > c.radius * 1.15f) continue;
            c.pointer = p.id;
            input.ClaimPointer(p.id);
            if (!c.button.empty()) input.PressSynthetic(c.button);
            // One finger takes one control. Only the height scales the layout, so on a narrow
            // window the left and right groups can overlap, and the one placed first wins.
            break;
        }
    }
}

void TouchControls::DrawOverlay(const ScreenDrawContext& context) {
    if (!Visible()) return;
    Place(context.viewport);
    DrawList& list = context.list;
    // The alphas are given for the default opacity of 0.55 and scale with it: at 0.275 the fill
    // drops from 0.22 to 0.11.
    const Color fill{1, 1, 1, 0.22f * opacity / 0.55f}, fullRim{1, 1, 1, opacity},
        held{1, 1, 1, 0.45f * opacity / 0.55f};
    for (const Control& c : _controls) {
        const Vec2 m = c.center;
        const float r = c.radius;
        const Look* look = nullptr;
        for (const Look& l : _looks)
            if (l.button == c.button) look = &l;
        const bool dim = look && look->dimmed;
        const Color rim = dim ? Color{1, 1, 1, fullRim.a * 0.35f} : fullRim;
        list.Circle(m, r, c.pointer >= 0 ? held : fill);
        // A cooldown of 0.25 covers 90 degrees. It is drawn after the fill and before the rim and
        // pictogram, which stay clear on top.
        if (look && look->cooldown > 0)
            list.Pie(m, r, 90, -360 * look->cooldown, Color{0.04f, 0.03f, 0.12f, 0.45f * opacity / 0.55f});
        list.Ring(m, r, std::max(2.0f, r * 0.06f), rim);
        if (c.button.empty()) {
            // The knob travels at most 0.6 r and is 0.4 r wide from its center, so it never
            // crosses the control's edge.
            list.Circle(m + Vec2{c.knob.x, c.knob.y} * (r * 0.6f), r * 0.4f, rim);
            continue;
        }
        // A pictogram per button: arrows for moving and jumping, a blade for attacking, a dart for throwing.
        const float k = r * 0.4f;
        if (c.button == "Left" || c.button == "Right") {
            const float d = c.button == "Left" ? -1.0f : 1.0f;
            const Vec2 tri[3] = {{m.x + d * k, m.y}, {m.x - d * k * 0.6f, m.y - k}, {m.x - d * k * 0.6f, m.y + k}};
            list.ConvexPolygon(tri, rim);
        } else if (c.button == "Down") {
            const Vec2 tri[3] = {{m.x, m.y + k}, {m.x - k, m.y - k * 0.6f}, {m.x + k, m.y - k * 0.6f}};
            list.ConvexPolygon(tri, rim);
        } else if (c.button == "Jump") {
            const Vec2 tri[3] = {{m.x, m.y - k}, {m.x + k, m.y + k * 0.6f}, {m.x - k, m.y + k * 0.6f}};
            list.ConvexPolygon(tri, rim);
        } else if (c.button == "Attack") {
            list.Line({m.x - k, m.y + k}, {m.x + k, m.y - k}, k * 0.35f, rim);
            list.Line({m.x - k * 0.9f, m.y + k * 0.3f}, {m.x - k * 0.3f, m.y + k * 0.9f}, k * 0.3f, rim);
        } else {
            // Throw is the one name Place creates that reaches this branch; a new button would get
            // the dart too until it has its own case.
            list.Line({m.x - k, m.y}, {m.x + k * 0.4f, m.y}, k * 0.25f, rim);
            const Vec2 tip[3] = {{m.x + k, m.y}, {m.x + k * 0.3f, m.y - k * 0.45f}, {m.x + k * 0.3f, m.y + k * 0.45f}};
            list.ConvexPolygon(tip, rim);
        }
    }
}

}  // namespace qe
