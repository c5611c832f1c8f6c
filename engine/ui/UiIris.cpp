/*
 * Paints the cover as one thick ring whose inner edge is the hole, and lets a clip cut its outside
 * to the element's rectangle.
 */
#include "engine/ui/UiIris.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiNode.h"

namespace qe {

float UiIris::HoleRadius() const {
    const SceneObject* m = mask.Get();
    if (!m) return 0;
    return maskRadius * std::fabs(m->GetTransform().scale.x);
}

void UiIris::DrawGraphic(const UiDrawInfo& info, const UiNode& node) {
    const Color c = DrawColor(node);
    if (c.a <= 0.001f) return;
    const RectF r = node.rect;
    Vec2 center{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    if (const SceneObject* m = mask.Get()) center = center + m->GetTransform().pos.XY();
    const float hole = HoleRadius();
    // The dark part reaches past the farthest corner from the hole, wherever the hole is.
    const float reach = std::hypot(r.w, r.h) + std::hypot(center.x - (r.x + r.w * 0.5f), center.y - (r.y + r.h * 0.5f));
    // For a 300 by 400 rectangle with a centred hole of 160, reach is 500, so outer is 660 and the
    // ring 500 thick.
    const float outer = hole + reach;
    // The node's clip is in pixels, so it goes on before the transform; r is in element space and
    // goes on after it.
    if (node.clipped) info.list.PushClip(node.clip);
    info.list.PushTransform(node.toPixels);
    info.list.PushClip(r);
    info.list.Ring(center, outer, outer - hole, c);
    info.list.PopClip();
    info.list.PopTransform();
    if (node.clipped) info.list.PopClip();
}

}  // namespace qe
