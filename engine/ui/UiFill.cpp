/*
 * Turns a fill fraction into triangles covering that part of a rectangle. Build clamps the amount,
 * returns empty geometry when there is nothing to show, and otherwise passes the work to the
 * linear or radial builder. Both take texture coordinates from the full rectangle, so a growing
 * fill uncovers the picture instead of stretching it.
 */
#include "engine/ui/UiFill.h"

#include <algorithm>
#include <cmath>

namespace qe {
namespace {

// The vertical fraction is flipped because positions run up and uv runs down: a quarter of the way
// up a full 0 to 1 region gives v = 0.75. A side of zero length uses fraction 0 to avoid dividing
// by zero.
Vec2 UvAt(RectF rect, RectF uv, Vec2 p) {
    const float fx = rect.w > 0 ? (p.x - rect.x) / rect.w : 0;
    const float fy = rect.h > 0 ? (p.y - rect.y) / rect.h : 0;
    return {uv.x + fx * uv.w, uv.y + (1 - fy) * uv.h};
}

// Where a ray from the centre at this angle leaves the rectangle.
Vec2 BoundaryPoint(RectF rect, float degrees) {
    const Vec2 c = rect.Center();
    const float a = degrees * kDeg2Rad;
    const Vec2 d{std::cos(a), std::sin(a)};
    const float hx = rect.w * 0.5f, hy = rect.h * 0.5f;
    // Distance along the ray to the vertical and horizontal sides; the nearer one is the exit. A
    // direction almost parallel to a side gets infinity, so the other axis decides. For a 200 by
    // 100 rectangle at 45 degrees these are about 141 and 71, and the exit is 50 right and 50 up
    // from the centre.
    const float tx = std::fabs(d.x) > 1e-6f ? hx / std::fabs(d.x) : INFINITY;
    const float ty = std::fabs(d.y) > 1e-6f ? hy / std::fabs(d.y) : INFINITY;
    const float t = std::min(tx, ty);
    return {c.x + d.x * t, c.y + d.y * t};
}

}  // namespace

float FillGeometry::Area() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                   c = vertices[indices[i + 2]].position;
        // Half the cross product of two edges; the absolute value makes the winding order
        // irrelevant.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

FillGeometry UiFill::Build(RectF rect, RectF uv, FillMode method, float amount, bool reversed, float startDegrees,
                           bool clockwise) {
    amount = Clamp01(amount);
    if (amount <= 0 || rect.Empty()) return {};
    if (method == FillMode::Radial) return Radial(rect, uv, amount, startDegrees, clockwise);
    return Linear(rect, uv, method == FillMode::Horizontal, amount, reversed);
}

FillGeometry UiFill::Linear(RectF rect, RectF uv, bool horizontal, float amount, bool reversed) {
    RectF part = rect;
    if (horizontal) {
        part.w = rect.w * amount;
        // Reversed keeps the far edge fixed. A width of 200 at 0.25 gives a strip 50 wide starting
        // at 150, with u covering the last quarter of the region.
        if (reversed) part.x = rect.Right() - part.w;
    } else {
        part.h = rect.h * amount;
        // Bottom() is y + h, which is the upper edge here because y is up.
        if (reversed) part.y = rect.Bottom() - part.h;
    }
    FillGeometry g;
    const Vec2 corners[4] = {
        {part.x, part.y}, {part.Right(), part.y}, {part.Right(), part.Bottom()}, {part.x, part.Bottom()}};
    for (const Vec2& p : corners) g.vertices.push_back({p, UvAt(rect, uv, p)});
    g.indices = {0, 1, 2, 0, 2, 3};
    return g;
}

FillGeometry UiFill::Radial(RectF rect, RectF uv, float amount, float startDegrees, bool clockwise) {
    const float sweep = 360.0f * amount * (clockwise ? -1.0f : 1.0f);
    // Corners must be vertices, or the fill would cut them off.
    std::vector<float> angles{0.0f, sweep};
    const Vec2 c = rect.Center();
    for (const Vec2 corner : {Vec2{rect.x, rect.y}, Vec2{rect.Right(), rect.y}, Vec2{rect.Right(), rect.Bottom()},
                              Vec2{rect.x, rect.Bottom()}}) {
        // Corner angles are measured from the start and wrapped to the sign of the sweep. On a
        // square starting at 90 clockwise, the top right corner is 45 - 90 = -45, inside a quarter
        // sweep of -90; the top left is 45, wrapped to -315, and is left out.
        float rel = std::atan2(corner.y - c.y, corner.x - c.x) * kRad2Deg - startDegrees;
        rel = std::fmod(rel, 360.0f);
        if (clockwise)
            rel = rel > 0 ? rel - 360.0f : rel;
        else
            rel = rel < 0 ? rel + 360.0f : rel;
        if (std::fabs(rel) < std::fabs(sweep)) angles.push_back(rel);
    }
    // Clockwise angles are negative, so sorting by size gives the order along the sweep in both
    // directions.
    std::sort(angles.begin(), angles.end(), [&](float a, float b) { return std::fabs(a) < std::fabs(b); });
    FillGeometry g;
    g.vertices.push_back({c, UvAt(rect, uv, c)});
    for (float rel : angles) {
        const Vec2 p = BoundaryPoint(rect, startDegrees + rel);
        g.vertices.push_back({p, UvAt(rect, uv, p)});
    }
    // A fan around vertex 0, the centre. It needs the boundary points in sweep order.
    for (int i = 1; i + 1 < static_cast<int>(g.vertices.size()); ++i) g.indices.insert(g.indices.end(), {0, i, i + 1});
    return g;
}

}  // namespace qe
