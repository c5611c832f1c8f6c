/*
 * Builds a box's world shape by the cheapest of three ways that fits its transform: position and
 * scale alone, an unturned matrix, or four transformed corners.
 */
#include "engine/physics/RectCollider.h"

#include "engine/Transform.h"

namespace qe {

RectCollider::RectCollider(Vec2 size, Vec2 offset) : _size(size) { SetOffset(offset); }

void RectCollider::BuildShape(WorldShape& out) const {
    const Transform& t = GetTransform();
    const Vec2 h = _size * 0.5f, o = Offset();
    // Most boxes sit unturned on a root object: no matrix, no trigonometry.
    if (!t.Parent() && t.angles.z == 0) {
        // Size (2, 1), offset (0.5, 0) and scale 2 give a centre 1 right of the object and half
        // extents (2, 1).
        const Vec2 s = t.scale.XY();
        out.SetBox(t.pos.XY() + Vec2{o.x * s.x, o.y * s.y}, {h.x * s.x, h.y * s.y});
        return;
    }
    const Affine2D m = t.LocalToWorld();
    // Without turn or shear, a and d are the whole scale.
    if (m.b == 0 && m.c == 0) {
        out.SetBox(m.Apply(o), {h.x * m.a, h.y * m.d});
        return;
    }
    const Vec2 corners[4] = {m.Apply({o.x - h.x, o.y - h.y}), m.Apply({o.x + h.x, o.y - h.y}),
                             m.Apply({o.x + h.x, o.y + h.y}), m.Apply({o.x - h.x, o.y + h.y})};
    out.SetPolygon(corners, 4);
}

}  // namespace qe
