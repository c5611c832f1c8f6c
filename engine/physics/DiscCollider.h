#pragma once
#include "engine/physics/Collider.h"

namespace qe {

// A circle around the offset. Under uneven scale it takes the larger of the two factors.
class DiscCollider final : public Collider {
public:
    explicit DiscCollider(float radius = 0.5f, Vec2 offset = {});

    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }
    void BuildShape(WorldShape& out) const override;

private:
    float _radius;
};

}  // namespace qe
