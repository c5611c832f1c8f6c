#pragma once
#include <algorithm>

#include "engine/Math.h"

namespace qe {

// Axis-aligned rectangle: x, y of the top-left corner (screen space, y down) or the bottom-left
// corner (world and canvas space, y up), whichever space its user works in.
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const RectF&) const = default;
    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr bool Empty() const { return w <= 0 || h <= 0; }
    constexpr RectF Inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    constexpr RectF Offset(Vec2 d) const { return {x + d.x, y + d.y, w, h}; }
    static RectF Intersect(RectF a, RectF b) {
        const float l = std::max(a.x, b.x), t = std::max(a.y, b.y);
        const float r = std::min(a.Right(), b.Right()), btm = std::min(a.Bottom(), b.Bottom());
        return {l, t, std::max(0.0f, r - l), std::max(0.0f, btm - t)};
    }
};

}  // namespace qe
