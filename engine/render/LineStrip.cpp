/*
 * Draws a polyline in its object's space; fewer than two points or a fully transparent colour draw
 * nothing.
 */
#include "engine/render/LineStrip.h"

#include "engine/SceneObject.h"
#include "engine/render/DrawList.h"

namespace qe {

void LineStrip::Draw(const WorldDrawContext& context) {
    if (points.size() < 2 || color.a <= 0) return;
    context.list.PushTransform(GetTransform().LocalToWorld());
    context.list.Polyline(points, width, color, closed);
    context.list.PopTransform();
}

}  // namespace qe
