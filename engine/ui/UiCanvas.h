#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/ScreenOverlay.h"

namespace qe {

// The root of a UI: its object's subtree is drawn over the world in hierarchy order (later siblings
// on top). The canvas is laid out in units of a 1920x1080 reference screen scaled uniformly to fit
// the viewport: nothing stretches, the whole reference area is always visible, and on a wider or
// taller screen the canvas grows along that axis so edge-anchored elements reach the screen's edges.
// A canvas nested in another with overrideSorting draws (and takes taps) at its own sorting order:
// the way a tutorial lifts one button above its dimming overlay.
class UiCanvas final : public Component, public ScreenOverlay {
public:
    int drawOrder = 0;
    bool overrideSorting = false;  // for a canvas inside another canvas
    Vec2 referenceSize{1920, 1080};

    // Uniform scale from canvas units to pixels, and the canvas size in canvas units.
    float ScaleFor(Vec2 viewport) const;
    Vec2 SizeFor(Vec2 viewport) const;
    // The canvas whose subtree this one's draws belong to: itself when it is a root or overrides sorting.
    bool IsSortingRoot() const;

    int OverlayOrder() const override { return drawOrder; }
    void DrawOverlay(const ScreenDrawContext& context) override;

private:
    static void HashNode(class UiLook& look, const struct UiNode& node, bool isKeptRoot);
};

}  // namespace qe
