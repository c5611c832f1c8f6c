#pragma once
#include <algorithm>

#include "engine/Math.h"

namespace qe {

// Axis-aligned box in world units; the cheap test every query and pair check starts with.
struct Aabb {
    Vec2 min{};
    Vec2 max{};

    static Aabb Around(Vec2 center, Vec2 halfSize) { return {center - halfSize, center + halfSize}; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Overlaps(const Aabb& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    // Like Overlaps, but boxes that only share an edge count.
    bool Touches(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Aabb Expanded(float margin) const { return {{min.x - margin, min.y - margin}, {max.x + margin, max.y + margin}}; }
    Aabb Merged(const Aabb& o) const {
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
    }
    Aabb Translated(Vec2 d) const { return {min + d, max + d}; }
};

}  // namespace qe
