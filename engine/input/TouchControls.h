#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/ScreenOverlay.h"

namespace qe {

class InputSystem;

// On-screen controls for touch screens: arrow buttons (left, right and down) or a virtual joystick on the left, Jump,
// Attack and Throw on the right. They show while touch is the device in use and hide when the keyboard or a controller
// takes over. A finger that lands on a control is claimed (the UI does not see it) and holds that control's button, as
// a synthetic press, until it lifts.
class TouchControls final : public Component, public ScreenOverlay {
public:
    enum class Layout { Arrows, Joystick };
    Layout layout = Layout::Arrows;
    float size = 1;  // multiplies every control's size
    float opacity = 0.55f;
    bool alwaysVisible = false;  // desktop testing with the mouse

    bool Visible() const;
    // A button the game cannot use now (no stock) is drawn faded; one cooling down shows the part of its
    // wait still to run (1 just pressed .. 0 ready) as a dark sweep.
    void SetDimmed(std::string_view button, bool dimmed);
    void SetCooldown(std::string_view button, float remaining);
    bool IsDimmed(std::string_view button) const;
    // Where a finger lands to press a button (in pixels of a screen of the given size), when the layout has it.
    std::optional<Vec2> CenterOf(std::string_view button, Vec2 viewport);
    // Called by the input system every frame, after the pointers and before the buttons are read.
    void Process(InputSystem& input, Vec2 viewport);

    int OverlayOrder() const override { return 900; }
    void DrawOverlay(const ScreenDrawContext& context) override;

private:
    struct Control {
        std::string button;  // empty for the joystick
        Vec2 center;         // pixels
        float radius = 0;
        int pointer = -1;
        Vec2 knob;  // joystick deflection, -1..1, y up
        bool dimmed = false;
        float cooldown = 0;
    };
    struct Look {
        std::string button;
        bool dimmed = false;
        float cooldown = 0;
    };
    Look& LookOf(std::string_view button);
    std::vector<Look> _looks;  // kept apart from the controls, which are rebuilt when the screen changes
    void Place(Vec2 viewport);
    void Release(InputSystem& input, Control& c);
    std::vector<Control> _controls;
    Vec2 _placedFor;
    Layout _placedLayout = Layout::Arrows;
    float _placedSize = 0;
};

}  // namespace qe
