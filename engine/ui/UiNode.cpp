/*
 * Tests window pixels against a laid-out element and finds its pixel box, both by way of toPixels.
 */
#include "engine/ui/UiNode.h"

#include <algorithm>

namespace qe {

bool UiNode::Contains(Vec2 pixel) const {
    if (clipped && !clip.Contains(pixel)) return false;
    // Comparing in element space keeps the test exact for a rotated element, which its pixel box
    // would not.
    const Vec2 local = PixelToLocal(pixel);
    return local.x >= rect.x && local.x <= rect.Right() && local.y >= rect.y && local.y <= rect.Bottom();
}

RectF UiNode::PixelBounds() const {
    const Vec2 corners[4] = {toPixels.Apply({rect.x, rect.y}), toPixels.Apply({rect.Right(), rect.y}),
                             toPixels.Apply({rect.Right(), rect.Bottom()}), toPixels.Apply({rect.x, rect.Bottom()})};
    float l = corners[0].x, r = l, t = corners[0].y, b = t;
    // Rotation and the y flip can make any corner the extreme one: a 100 by 100 square turned 45
    // degrees at scale 1 gives a box about 141 wide.
    for (const Vec2& c : corners) {
        l = std::min(l, c.x);
        r = std::max(r, c.x);
        t = std::min(t, c.y);
        b = std::max(b, c.y);
    }
    return {l, t, r - l, b - t};
}

}  // namespace qe
