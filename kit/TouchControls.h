#pragma once
#include <map>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/ScreenOverlay.h"

namespace qe {
class InputSystem;
}

namespace kit {

// The on-screen controls of a touch screen: left and right arrows or a virtual joystick (as the input
// manager's movement control says), and a jump button. They drive the world's input system exactly as a
// stick and a button would, so characters, recordings and replays see one kind of input. They show while
// the player uses touch (or the mouse standing in for it) and stay out of the way otherwise.
class TouchControls : public qe::Component, public qe::ScreenOverlay {
public:
    float scale = 1;  // on top of the screen's own scale (1080 pixels high = 1)
    float opacity = 0.55f;
    bool forceVisible = false;

    bool Visible() const;
    qe::Vec2 Stick() const { return _stick; }
    bool JumpHeld() const { return _jumpPointer >= 0; }

    int OverlayOrder() const override { return 5; }
    void DrawOverlay(const qe::ScreenDrawContext& context) override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Layout {
        qe::Vec2 left, right, stick, jump;
        float arrowRadius, stickRadius, knobRadius, jumpRadius;
    };
    Layout LayoutFor(qe::Vec2 viewport) const;
    bool UsesJoystick() const;
    void TrackPointers(qe::InputSystem& input, const Layout& layout);
    void Release(qe::InputSystem* input);

    std::map<int, int> _owners;  // pointer id -> 0 left, 1 right, 2 stick, 3 jump
    qe::Vec2 _stick{};
    qe::Vec2 _stickTouch{};
    int _jumpPointer = -1;
    qe::Vec2 _viewport{1920, 1080};
};

}  // namespace kit
