#pragma once
#include "engine/render/DrawContext.h"

namespace qe {

// Something drawn over the world in window pixels: UI canvases, the touch controls, the statistics
// overlay. A component implements it beside Component; overlays draw in ascending OverlayOrder()
// (ties in creation order), so a higher order is on top.
class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;
    virtual int OverlayOrder() const = 0;
    virtual void DrawOverlay(const ScreenDrawContext& context) = 0;
};

}  // namespace qe
