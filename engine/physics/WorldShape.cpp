/*
 * Fills a WorldShape so that its corners, outward normals, centre and bounds agree. The static
 * builders run the matching setter on a fresh shape, and the same setters can overwrite an
 * existing shape in place. Translate then shifts the result and leaves the normals alone, since a
 * move does not turn them.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>

namespace qe {

WorldShape WorldShape::Circle(Vec2 center, float radius) {
    WorldShape s;
    s.SetCircle(center, radius);
    return s;
}

WorldShape WorldShape::Box(Vec2 center, Vec2 halfSize) {
    WorldShape s;
    s.SetBox(center, halfSize);
    return s;
}

WorldShape WorldShape::Polygon(const Vec2* points, int count) {
    WorldShape s;
    s.SetPolygon(points, count);
    return s;
}

void WorldShape::SetCircle(Vec2 c, float r) {
    kind = Kind::Circle;
    axisAligned = false;
    count = 0;
    center = c;
    radius = std::fabs(r);
    bounds = Aabb::Around(c, {radius, radius});
}

void WorldShape::SetBox(Vec2 c, Vec2 halfSize) {
    // Built directly: boxes are most of what a level holds, and the general path normalises four edges.
    const Vec2 h{std::fabs(halfSize.x), std::fabs(halfSize.y)};
    WorldShape& s = *this;
    s.kind = Kind::Polygon;
    s.radius = 0;
    s.axisAligned = true;
    s.count = 4;
    s.center = c;
    // Both half sizes are positive here, so min stays below max and the corners run
    // counter-clockwise from the lower left, in step with the fixed normals.
    s.bounds = {c - h, c + h};
    s.vertices[0] = s.bounds.min;
    s.vertices[1] = {s.bounds.max.x, s.bounds.min.y};
    s.vertices[2] = s.bounds.max;
    s.vertices[3] = {s.bounds.min.x, s.bounds.max.y};
    s.normals[0] = {0, -1};
    s.normals[1] = {1, 0};
    s.normals[2] = {0, 1};
    s.normals[3] = {-1, 0};
}

void WorldShape::SetPolygon(const Vec2* points, int n) {
    WorldShape& s = *this;
    s.kind = Kind::Polygon;
    s.radius = 0;
    s.center = {};
    // Points past kMaxVertices are dropped, as the arrays have a fixed size.
    s.count = std::clamp(n, 0, kMaxVertices);
    float area = 0;
    for (int i = 0; i < s.count; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % s.count];
        // Sums to twice the signed area, positive when counter-clockwise: (0, 0), (1, 0), (0, 1)
        // gives 1, and the reverse order gives -1.
        area += a.x * b.y - b.x * a.y;
    }
    // A mirrored transform (negative scale) turns the winding around; the normals need it counter-clockwise.
    for (int i = 0; i < s.count; ++i) s.vertices[i] = area < 0 ? points[s.count - 1 - i] : points[i];
    Vec2 sum{};
    s.bounds = {s.vertices[0], s.vertices[0]};
    s.axisAligned = s.count == 4;
    for (int i = 0; i < s.count; ++i) {
        const Vec2 v = s.vertices[i];
        const Vec2 edge = s.vertices[(i + 1) % s.count] - v;
        // A quarter turn clockwise points the edge outward: a bottom edge along (1, 0) gets (0,
        // -1).
        s.normals[i] = Vec2{edge.y, -edge.x}.Normalized();
        // An exact test: one normal with both components non-zero clears the flag for good.
        s.axisAligned = s.axisAligned && (s.normals[i].x == 0 || s.normals[i].y == 0);
        sum += v;
        s.bounds.min = {std::min(s.bounds.min.x, v.x), std::min(s.bounds.min.y, v.y)};
        s.bounds.max = {std::max(s.bounds.max.x, v.x), std::max(s.bounds.max.y, v.y)};
    }
    if (s.count > 0) s.center = sum / static_cast<float>(s.count);
}

void WorldShape::Translate(Vec2 delta) {
    center += delta;
    bounds = bounds.Translated(delta);
    for (int i = 0; i < count; ++i) vertices[i] += delta;
}

}  // namespace qe
