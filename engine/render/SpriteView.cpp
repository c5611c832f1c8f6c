/*
 * Draws a sprite as one textured quad. Draw skips a missing or fully transparent sprite, has
 * WorldCorners place the four corners, and drops quads that lie outside the visible area.
 */
#include "engine/render/SpriteView.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/render/DrawList.h"

namespace qe {

void SpriteView::WorldCorners(Vec2 out[4]) const {
    // Needs a non-null sprite, which Draw checks first. A 128x64 pixel region at 64 pixels per
    // unit is 2x1 units; a centred pivot puts its lower-left corner at (-1, -0.5).
    const Vec2 size = sprite->size / std::max(1e-3f, sprite->pixelsPerUnit);
    const Vec2 lo{-sprite->pivot.x * size.x, -sprite->pivot.y * size.y};
    const Affine2D m = GetTransform().LocalToWorld();
    out[0] = m.Apply(lo);
    out[1] = m.Apply({lo.x + size.x, lo.y});
    out[2] = m.Apply({lo.x + size.x, lo.y + size.y});
    out[3] = m.Apply({lo.x, lo.y + size.y});
}

void SpriteView::Draw(const WorldDrawContext& context) {
    if (!sprite || color.a <= 0) return;
    Vec2 c[4];
    WorldCorners(c);
    // Rotation or mirroring can reorder the corners, so the bounds come from all four.
    const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    const RectF& v = context.visibleWorld;
    if (maxX < v.x || minX > v.Right() || maxY < v.y || minY > v.Bottom()) return;
    // Texture rows run top to bottom: the quad starts at the top-left corner.
    const Vec2 quad[4] = {c[3], c[2], c[1], c[0]};
    context.list.Quad(sprite->texture, quad, sprite->uv, color);
}

}  // namespace qe
