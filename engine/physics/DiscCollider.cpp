/*
 * Places a circle in the world from the object's transform; with scale factors 2 and 3, a radius
 * of 0.5 becomes 1.5.
 */
#include "engine/physics/DiscCollider.h"

#include "engine/Transform.h"

namespace qe {

DiscCollider::DiscCollider(float radius, Vec2 offset) : _radius(radius) { SetOffset(offset); }

void DiscCollider::BuildShape(WorldShape& out) const {
    const Affine2D m = GetTransform().LocalToWorld();
    const float scale = std::max(Vec2{m.a, m.b}.Length(), Vec2{m.c, m.d}.Length());
    out.SetCircle(m.Apply(Offset()), _radius * scale);
}

}  // namespace qe
