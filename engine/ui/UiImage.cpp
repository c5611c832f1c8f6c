/*
 * Draws an image element as a sprite or as a styled rounded rectangle. DrawGraphic pushes clip and
 * transform, adds the shadow and then branches on whether a sprite is set, so the helpers work in
 * the node's canvas units and rely on that transform being active. Filled mode goes through UiFill
 * for both kinds, and HashLook has to cover each setting that the drawing code reads.
 */
#include "engine/ui/UiImage.h"

#include "engine/render/DrawList.h"
#include "engine/ui/UiLook.h"
#include "engine/ui/UiNode.h"

namespace qe {
namespace {

Color Times(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

// Corners of a y-up rectangle in the order a textured quad wants (top-left first).
void Corners(RectF r, Vec2 out[4]) {
    // Bottom() is y + h, so with y up it is the upper edge.
    out[0] = {r.x, r.Bottom()};
    out[1] = {r.Right(), r.Bottom()};
    out[2] = {r.Right(), r.y};
    out[3] = {r.x, r.y};
}

}  // namespace

void UiImage::DrawGraphic(const UiDrawInfo& info, const UiNode& node) {
    const Color c = DrawColor(node);
    if (c.a <= 0.001f) return;
    if (node.clipped) info.list.PushClip(node.clip);  // the clip is in pixels: push it before the transform
    info.list.PushTransform(node.toPixels);
    // A filled image gets no shadow, since the shadow would show the whole rectangle however
    // little of it is filled.
    if (shadowColor.a > 0 && mode != Mode::Filled) {
        const Color s = shadowColor.WithAlpha(shadowColor.a * c.a);
        // The offset is applied to the rectangle before the transform, in canvas units, but the
        // blur is converted to pixels by hand.
        info.list.Shadow(node.rect.Offset(shadowOffset), cornerRadius, shadowBlur * info.canvasScale, s);
    }
    if (sprite)
        DrawSprite(info, node.rect, c);
    else
        DrawShape(info, node.rect, c);
    info.list.PopTransform();
    if (node.clipped) info.list.PopClip();
}

void UiImage::HashLook(UiLook& look) const {
    UiGraphic::HashLook(look);
    look.Mix(sprite);
    // Packs the settings into separate bits: mode from bit 0, fillMode from bit 4, the flags at
    // 256 and 512. Filled, radial and clockwise gives 2 + 32 + 512 = 546. Mode values must stay
    // below 16 to keep clear of fillMode.
    look.Mix(static_cast<uint32_t>(mode) | static_cast<uint32_t>(fillMode) << 4 | (fillReversed ? 256u : 0u) |
             (fillClockwise ? 512u : 0u));
    look.Mix(fillFraction);
    look.Mix(fillStartDegrees);
    look.Mix(slicedScale);
    look.Mix(cornerRadius);
    look.Mix(gradientBottom.value_or(Color::Clear()));
    // A missing gradient is hashed as a clear colour, so its presence is mixed in separately to
    // tell it from a gradient that really ends in clear.
    look.Mix(gradientBottom ? 1u : 0u);
    look.Mix(outlineColor);
    look.Mix(outlineWidth);
    look.Mix(shadowColor);
    look.Mix(shadowOffset);
    look.Mix(shadowBlur);
}

void UiImage::DrawShape(const UiDrawInfo& info, RectF rect, Color c) {
    if (mode == Mode::Filled) {
        // A filled shape is flat colour: corner radius, gradient and outline play no part.
        DrawFill(info, rect, {0, 0, 1, 1}, kNoTexture, c);
        return;
    }
    const Color top = c;
    // Dividing by the image's own alpha leaves the fade from tint and groups. With a colour alpha
    // of 0.5 in a group at 0.5, c.a is 0.25 and the ratio 0.5, so an opaque bottom colour is drawn
    // at 0.5. The lower bound prevents division by zero.
    const Color bottom = gradientBottom ? Times(*gradientBottom, {1, 1, 1, c.a / std::max(color.a, 1e-4f)}) : c;
    // y is up here, so the rectangle's first edge (r.y) is its bottom.
    info.list.RoundedRect(rect, cornerRadius, bottom, top);
    if (outlineWidth > 0 && outlineColor.a > 0)
        info.list.RoundedRectOutline(rect, cornerRadius, outlineWidth, outlineColor.WithAlpha(outlineColor.a * c.a));
}

void UiImage::DrawSprite(const UiDrawInfo& info, RectF rect, Color c) {
    if (mode == Mode::Filled) return DrawFill(info, rect, sprite->uv, sprite->texture, c);
    // A sliced sprite without borders falls through to the single quad below.
    if (mode == Mode::Sliced && sprite->border.Any()) return DrawSliced(info, rect, c);
    Vec2 corners[4];
    Corners(rect, corners);
    info.list.Quad(sprite->texture, corners, sprite->uv, c);
}

void UiImage::DrawSliced(const UiDrawInfo& info, RectF rect, Color c) {
    const SliceBorder& b = sprite->border;
    // The scale changes the border's size on screen but not the texture area it samples. A left
    // border of 16 on a sprite 64 wide, at scale 2, is 32 units wide and still covers a quarter of
    // the uv width.
    const float s = slicedScale;
    // Columns and rows of the nine pieces, in canvas units and in uv.
    const float xs[4] = {rect.x, rect.x + b.left * s, rect.Right() - b.right * s, rect.Right()};
    const float ys[4] = {rect.y, rect.y + b.bottom * s, rect.Bottom() - b.top * s, rect.Bottom()};
    const RectF uv = sprite->uv;
    const float us[4] = {uv.x, uv.x + uv.w * b.left / sprite->size.x, uv.Right() - uv.w * b.right / sprite->size.x,
                         uv.Right()};
    // Rows go up the screen while v runs down, so this starts at the texture's bottom edge. That
    // is why a piece takes its top from vs[row + 1].
    const float vs[4] = {uv.Bottom(), uv.Bottom() - uv.h * b.bottom / sprite->size.y,
                         uv.y + uv.h * b.top / sprite->size.y, uv.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const RectF piece{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // Borders wider than the rectangle make the middle piece negative: 32 + 32 in a width
            // of 40 leaves -24, which is skipped.
            if (piece.w <= 0 || piece.h <= 0) continue;
            Vec2 corners[4];
            Corners(piece, corners);
            info.list.Quad(sprite->texture, corners,
                           {us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]}, c);
        }
}

void UiImage::DrawFill(const UiDrawInfo& info, RectF rect, RectF uv, TextureId texture, Color c) {
    const FillGeometry g =
        UiFill::Build(rect, uv, fillMode, fillFraction, fillReversed, fillStartDegrees, fillClockwise);
    // Build returns no triangles for a fraction of zero or an empty rectangle.
    if (g.indices.empty()) return;
    std::vector<DrawVertex> v;
    v.reserve(g.vertices.size());
    for (const auto& p : g.vertices) v.push_back(MakeVertex(p.position, c, p.uv));
    info.list.Triangles(texture, v, g.indices);
}

}  // namespace qe
