/*
 * Keeps a checked convex outline in local units and places it in the world on request. Constructor
 * and setter share one check, so BuildShape can rely on the corner count fitting its fixed array.
 */
#include "engine/physics/ConvexCollider.h"

#include <stdexcept>

#include "engine/Transform.h"

namespace qe {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Each corner must turn the same way. A square listed counterclockwise gives four positive turns,
// clockwise four negative ones; corners on a straight edge are ignored, and points all on one line
// leave sign at 0 and fail.
bool IsConvex(const std::vector<Vec2>& p) {
    const size_t n = p.size();
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const float turn = Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]);
        if (std::fabs(turn) < 1e-9f) continue;
        const int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

}  // namespace

ConvexCollider::ConvexCollider(std::vector<Vec2> points, Vec2 offset) {
    SetPoints(std::move(points));
    SetOffset(offset);
}

void ConvexCollider::SetPoints(std::vector<Vec2> points) {
    // Checked before the move, so a rejected list leaves the old outline in place.
    if (points.size() < 3 || points.size() > static_cast<size_t>(WorldShape::kMaxVertices) || !IsConvex(points))
        throw std::invalid_argument("a convex collider needs 3 to 12 points forming a convex outline");
    _points = std::move(points);
    ShapeChanged();
}

void ConvexCollider::BuildShape(WorldShape& out) const {
    const Affine2D m = GetTransform().LocalToWorld();
    Vec2 world[WorldShape::kMaxVertices];
    // The offset is added before the transform, so it turns and scales with the object.
    for (size_t i = 0; i < _points.size(); ++i) world[i] = m.Apply(_points[i] + Offset());
    out.SetPolygon(world, static_cast<int>(_points.size()));
}

}  // namespace qe
