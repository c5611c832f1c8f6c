/*
 * Paints a convex slope as a polygon of earth, lighter towards the top, then lays grass along its
 * upward edges.
 */
#include "level/SlopeVisual.h"

#include "engine/Transform.h"
#include "engine/render/DrawList.h"

void SlopeVisual::Draw(const qe::WorldDrawContext& context) {
    if (points.size() < 3) return;
    const qe::Vec2 origin = GetTransform().Position().XY();
    std::vector<qe::Vec2> world;
    std::vector<qe::Color> colors;
    float top = -1e9f, bottom = 1e9f;
    for (const qe::Vec2& p : points) {
        world.push_back(origin + p);
        top = std::max(top, origin.y + p.y);
        bottom = std::min(bottom, origin.y + p.y);
    }
    for (const qe::Vec2& p : world) {
        // With no height between top and bottom the division would be by zero, so the lighter
        // colour is used.
        const float t = top > bottom ? (p.y - bottom) / (top - bottom) : 1;
        colors.push_back(qe::Lerp(qe::Color::FromBytes(150, 90, 56), qe::Color::FromBytes(196, 128, 78), t));
    }
    context.list.ConvexPolygon(world, colors);
    // The grass runs along the edges whose outside faces up.
    float area = 0;
    // The sign of this sum gives the direction the points run in, so either order works.
    for (size_t i = 0; i < world.size(); ++i) {
        const qe::Vec2 a = world[i], b = world[(i + 1) % world.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float winding = area >= 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < world.size(); ++i) {
        const qe::Vec2 a = world[i], b = world[(i + 1) % world.size()];
        // For (0,0), (2,0), (2,1) the sum is 2 and winding is 1. The edge from (2,1) back to (0,0)
        // gets the normal (-0.45, 0.89) and grass; the bottom edge gets (0, -1) and none.
        const qe::Vec2 outward = qe::Vec2{(b - a).y, -(b - a).x}.Normalized() * winding;
        if (outward.y < 0.3f) continue;
        context.list.Line(a + outward * 0.1f, b + outward * 0.1f, 0.24f, qe::Color::FromBytes(118, 214, 84));
    }
}
