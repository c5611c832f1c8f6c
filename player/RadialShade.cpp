/*
 * Draws the remaining wait as a pie sized to the shorter side of the node, and skips an empty or
 * invisible one.
 */
#include "player/RadialShade.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/ui/UiLook.h"
#include "engine/ui/UiNode.h"

void RadialShade::DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) {
    const float amount = std::clamp(fillFraction, 0.0f, 1.0f);
    const qe::Color c = DrawColor(node);
    if (amount <= 0 || c.a <= 0.001f) return;
    info.list.PushTransform(node.toPixels);
    const float radius = std::min(node.rect.w, node.rect.h) * 0.5f;
    // A fill of 0.25 sweeps -90 degrees from the top.
    info.list.Pie(node.rect.Center(), radius, 90, -360 * amount, c);
    info.list.PopTransform();
}

void RadialShade::HashLook(qe::UiLook& look) const {
    qe::UiGraphic::HashLook(look);
    look.Mix(fillFraction);
}
