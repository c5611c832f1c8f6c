/*
 * Paints one of four small pictograms from flat shapes inside a UI element's rectangle.
 * DrawGraphic takes the element's colour, puts the node's transform on the draw list, hands the
 * rectangle to the painter for the current shape and takes the transform off again. The painters
 * place points as fractions of the rectangle, with y growing upwards, and layer shapes from back
 * to front. HashLook mixes the shape into the element's look value.
 */
#include "presentation/RewardGlyph.h"

#include <algorithm>
#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/RectF.h"
#include "engine/ui/UiLook.h"
#include "engine/ui/UiNode.h"
#include "presentation/GlyphGeometry.h"

namespace {

using glyph::At;
using glyph::Times;

// The two lower facets share the edge from (0.50, 0.64) to (0.50, 0.10) and the crown rests on
// them at 0.64, so moving one of these points alone opens a gap.
void Gem(qe::DrawList& list, const qe::RectF& r, qe::Color c) {
    const qe::Color light = Times(qe::Color::FromBytes(150, 240, 255), c);
    const qe::Color mid = Times(qe::Color::FromBytes(40, 190, 240), c);
    const qe::Color dark = Times(qe::Color::FromBytes(20, 110, 200), c);
    const std::array<qe::Vec2, 4> crown{At(r, 0.12f, 0.64f), At(r, 0.30f, 0.86f), At(r, 0.70f, 0.86f),
                                        At(r, 0.88f, 0.64f)};
    const std::array<qe::Vec2, 3> left{At(r, 0.12f, 0.64f), At(r, 0.50f, 0.64f), At(r, 0.50f, 0.10f)};
    const std::array<qe::Vec2, 3> right{At(r, 0.50f, 0.64f), At(r, 0.88f, 0.64f), At(r, 0.50f, 0.10f)};
    list.ConvexPolygon(crown, light);
    list.ConvexPolygon(left, mid);
    list.ConvexPolygon(right, dark);
    const std::array<qe::Vec2, 3> shine{At(r, 0.32f, 0.80f), At(r, 0.44f, 0.80f), At(r, 0.30f, 0.68f)};
    // The highlight stays white whatever the tint and follows only its alpha: at c.a = 0.5 it is
    // painted at 0.4.
    list.ConvexPolygon(shine, qe::Color{1, 1, 1, 0.8f * c.a});
}

void Potion(qe::DrawList& list, const qe::RectF& r, qe::Color c) {
    // Sizes follow the shorter side, which keeps the belly round in an oblong rectangle, while
    // positions stretch with it. In a square the neck spans 0.60 to 0.82 and the cork starts at
    // 0.80, covering the joint.
    const float s = std::min(r.w, r.h);
    const qe::Vec2 belly = At(r, 0.5f, 0.36f);
    list.Circle(belly, s * 0.32f, Times(qe::Color::FromBytes(250, 240, 255, 230), c));
    list.Circle(belly, s * 0.27f, Times(qe::Color::FromBytes(236, 56, 86), c));
    list.Circle(At(r, 0.40f, 0.44f), s * 0.07f, qe::Color{1, 1, 1, 0.7f * c.a});
    const qe::Vec2 neck = At(r, 0.38f, 0.60f);
    list.RoundedRect({neck.x, neck.y, s * 0.24f, s * 0.22f}, s * 0.04f,
                     Times(qe::Color::FromBytes(250, 240, 255, 230), c));
    const qe::Vec2 cork = At(r, 0.35f, 0.80f);
    list.RoundedRect({cork.x, cork.y, s * 0.30f, s * 0.12f}, s * 0.04f, Times(qe::Color::FromBytes(170, 104, 52), c));
}

void Shield(qe::DrawList& list, const qe::RectF& r, qe::Color c) {
    const std::array<qe::Vec2, 6> outer{At(r, 0.14f, 0.86f), At(r, 0.86f, 0.86f), At(r, 0.86f, 0.50f),
                                        At(r, 0.70f, 0.22f), At(r, 0.50f, 0.08f), At(r, 0.30f, 0.22f)};
    const std::array<qe::Vec2, 6> inner{At(r, 0.22f, 0.79f), At(r, 0.78f, 0.79f), At(r, 0.78f, 0.51f),
                                        At(r, 0.65f, 0.28f), At(r, 0.50f, 0.17f), At(r, 0.35f, 0.28f)};
    list.ConvexPolygon(outer, Times(qe::Color::FromBytes(255, 209, 64), c));
    list.ConvexPolygon(inner, Times(qe::Color::FromBytes(64, 120, 230), c));
    const std::array<qe::Vec2, 4> band{At(r, 0.45f, 0.79f), At(r, 0.55f, 0.79f), At(r, 0.55f, 0.19f),
                                       At(r, 0.45f, 0.19f)};
    list.ConvexPolygon(band, Times(qe::Color::FromBytes(236, 242, 255), c));
}

void Flag(qe::DrawList& list, const qe::RectF& r, qe::Color c) {
    const float s = std::min(r.w, r.h);
    list.Line(At(r, 0.28f, 0.08f), At(r, 0.28f, 0.92f), s * 0.08f, Times(qe::Color::FromBytes(236, 232, 250), c));
    // The cloth starts 0.03 right of the pole's centre line, within the pole's thickness in a
    // square, so no gap shows.
    const std::array<qe::Vec2, 4> cloth{At(r, 0.31f, 0.90f), At(r, 0.84f, 0.76f), At(r, 0.84f, 0.56f),
                                        At(r, 0.31f, 0.46f)};
    list.ConvexPolygon(cloth, Times(qe::Color::FromBytes(90, 210, 110), c));
    list.Circle(At(r, 0.28f, 0.92f), s * 0.07f, Times(qe::Color::FromBytes(255, 209, 64), c));
}

}  // namespace

void RewardGlyph::DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) {
    const qe::Color c = DrawColor(node);
    // Returning before the push keeps push and pop paired.
    if (c.a <= 0.001f) return;
    info.list.PushTransform(node.toPixels);
    switch (shape) {
        case Shape::Gem:
            Gem(info.list, node.rect, c);
            break;
        case Shape::Potion:
            Potion(info.list, node.rect, c);
            break;
        case Shape::Shield:
            Shield(info.list, node.rect, c);
            break;
        case Shape::Flag:
            Flag(info.list, node.rect, c);
            break;
    }
    info.list.PopTransform();
}

void RewardGlyph::HashLook(qe::UiLook& look) const {
    qe::UiGraphic::HashLook(look);
    // Without this, changing only the shape would leave the look value as the base class made it.
    look.Mix(static_cast<uint32_t>(shape));
}
