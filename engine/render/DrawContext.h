#pragma once
#include "engine/Transform.h"
#include "engine/render/RectF.h"

namespace qe {

class DrawList;
class RenderSystem;

// What a world visual gets when it draws: the list, the camera's world-to-pixel mapping and the
// visible world rectangle (for culling).
struct WorldDrawContext {
    DrawList& list;
    RenderSystem& graphics;
    Affine2D worldToPixels;
    float pixelsPerUnit = 1;
    RectF visibleWorld;  // x, y = bottom-left, world units
};

// What a screen overlay (a UI canvas, the touch controls, the statistics) gets: the list (identity
// transform, window pixels) and the viewport size.
struct ScreenDrawContext {
    DrawList& list;
    RenderSystem& graphics;
    Vec2 viewport;  // pixels
};

}  // namespace qe
