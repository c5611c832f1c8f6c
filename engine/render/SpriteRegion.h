#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/render/RectF.h"
#include "engine/render/TextureBank.h"

namespace qe {

// Border widths in pixels of a nine-sliced sprite: the corners keep their size, the middle stretches.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

// A named piece of an atlas page.
struct SpriteRegion {
    std::string name;
    TextureId texture = kNoTexture;
    RectF uv;                  // normalised texture coordinates, y down (top-left origin)
    Vec2 size;                 // in pixels
    Vec2 pivot{0.5f, 0.5f};    // 0..1 from the bottom-left
    SliceBorder border;        // nine-slice borders, pixels
    float pixelsPerUnit = 64;  // how many pixels make one world unit (a tile) when drawn in the world
};

}  // namespace qe
