#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/RectF.h"

namespace qe {

// Orthographic 2D camera at its object's position: halfHeight is half the visible height in
// world units (1 unit = 1 tile); the width follows the viewport's aspect. Cameras draw in ascending
// depth; the first one clears to its background colour.
class OrthoCamera final : public Component {
public:
    float halfHeight = 5.4f;
    float depth = 0;
    Color background = Color::FromBytes(30, 34, 48);
    uint32_t cullingMask = 0xFFFFFFFFu;  // object layers it draws

    // Viewport pixels (origin top-left, y down) <-> world units.
    Vec2 ScreenToWorld(Vec2 pixel, Vec2 viewport) const;
    Vec2 WorldToScreen(Vec2 world, Vec2 viewport) const;
    RectF VisibleWorld(Vec2 viewport) const;  // bottom-left origin
    float PixelsPerUnit(Vec2 viewport) const { return viewport.y / (2 * halfHeight); }
};

}  // namespace qe
