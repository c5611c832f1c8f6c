#pragma once
#include "engine/physics/Collider.h"

namespace qe {

// A box of `size` world units centred on the offset; it turns and scales with its object.
class RectCollider final : public Collider {
public:
    explicit RectCollider(Vec2 size = {1, 1}, Vec2 offset = {});

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) {
        _size = size;
        ShapeChanged();
    }
    void BuildShape(WorldShape& out) const override;

private:
    Vec2 _size;
};

}  // namespace qe
