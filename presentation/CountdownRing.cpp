/*
 * Draws what is left of a timer as a disc that empties, clamping the fraction to 0 to 1 for
 * drawing and hashing alike.
 */
#include "presentation/CountdownRing.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/RectF.h"
#include "engine/ui/UiLook.h"
#include "engine/ui/UiNode.h"

void CountdownRing::DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) {
    const qe::Color c = DrawColor(node);
    const float left = std::clamp(fraction, 0.0f, 1.0f);
    if (c.a <= 0.001f || left <= 0) return;
    info.list.PushTransform(node.toPixels);
    const float radius = std::min(node.rect.w, node.rect.h) * 0.5f;
    // A full timer is a plain circle; anything less is a pie, 0.75 sweeping -270 degrees.
    if (left >= 1)
        info.list.Circle(node.rect.Center(), radius, c);
    else
        info.list.Pie(node.rect.Center(), radius, 90, -360 * left, c);
    info.list.PopTransform();
}

// The fraction is rounded to 720 steps, so 0.5 and 0.5004 both mix in 360 and count as the same
// look.
void CountdownRing::HashLook(qe::UiLook& look) const {
    qe::UiGraphic::HashLook(look);
    // A few hundred steps round the circle are finer than a pixel of the rim.
    look.Mix(static_cast<uint32_t>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 720)));
}
