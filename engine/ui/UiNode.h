#pragma once
#include "engine/Transform.h"
#include "engine/render/RectF.h"

namespace qe {

class SceneObject;

// One UI element as laid out this frame: its rectangle in its own space (canvas units, y up),
// the mapping from that space to window pixels, and what its groups say about it.
struct UiNode {
    SceneObject* object = nullptr;
    RectF rect;
    Affine2D toPixels;
    float alpha = 1;
    bool acceptsInput = true;
    bool blocksTaps = true;
    bool clipped = false;
    RectF clip;  // pixels

    // Whether a window pixel falls on the element (inside its clip, if any).
    bool Contains(Vec2 pixel) const;
    Vec2 PixelToLocal(Vec2 pixel) const { return toPixels.Inverse().Apply(pixel); }
    RectF PixelBounds() const;
};

}  // namespace qe
