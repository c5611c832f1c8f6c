#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace qe {

// A convex polygon of 3 to WorldShape::kMaxVertices corners, in the object's local units, either winding.
// A concave outline must be split into convex pieces by whoever reads it.
class ConvexCollider final : public Collider {
public:
    // Throws std::invalid_argument for too few or too many points or a concave outline.
    explicit ConvexCollider(std::vector<Vec2> points, Vec2 offset = {});

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);
    void BuildShape(WorldShape& out) const override;

private:
    std::vector<Vec2> _points;
};

}  // namespace qe
