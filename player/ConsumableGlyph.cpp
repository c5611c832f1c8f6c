/*
 * Draws one of five pictograms from circles, lines, rounded boxes and convex polygons. DrawGraphic
 * sets the node's transform and hands its rectangle and tint to the method for the current shape.
 * Positions are fractions of that rectangle, with y growing upward, and sizes are fractions of its
 * shorter side, so a glyph scales with its element. Within a glyph the order of calls matters,
 * because later shapes cover earlier ones.
 */
#include "player/ConsumableGlyph.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/RectF.h"
#include "engine/ui/UiLook.h"
#include "engine/ui/UiNode.h"
#include "presentation/GlyphGeometry.h"

namespace {

using glyph::At;
using glyph::Times;

// Taking the shorter side keeps circles and strokes from outgrowing a rectangle that isn't square.
float Size(const qe::RectF& r) { return std::min(r.w, r.h); }

constexpr qe::Color kInk = qe::Color::FromBytes(34, 26, 60);
constexpr qe::Color kShine{1, 1, 1, 0.55f};

}  // namespace

void ConsumableGlyph::DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) {
    const qe::Color c = DrawColor(node);
    // Leaves before PushTransform, so the push and pop stay paired and an invisible glyph adds
    // nothing to the list.
    if (c.a <= 0.001f) return;
    info.list.PushTransform(node.toPixels);
    switch (shape) {
        case Shape::Potion:
            Potion(info.list, node.rect, c);
            break;
        case Shape::Shield:
            Shield(info.list, node.rect, c);
            break;
        case Shape::Magnet:
            Magnet(info.list, node.rect, c);
            break;
        case Shape::HeartPlus:
            HeartPlus(info.list, node.rect, c);
            break;
        case Shape::Head:
            Head(info.list, node.rect, c);
            break;
    }
    info.list.PopTransform();
}

void ConsumableGlyph::HashLook(qe::UiLook& look) const {
    qe::UiGraphic::HashLook(look);
    // The shape is part of the look: without it, two glyphs that differ in nothing else would give
    // the same hash.
    look.Mix(static_cast<uint32_t>(shape));
}

void ConsumableGlyph::Potion(qe::DrawList& list, const qe::RectF& r, qe::Color c) {
    const float s = Size(r);
    list.Circle(At(r, 0.5f, 0.36f), s * 0.32f, Times(qe::Color::FromBytes(120, 30, 60), c));
    // The lighter disc on top leaves a dark rim of 0.32 - 0.27 = 0.05, or 5 units in a square of
    // 100.
    list.Circle(At(r, 0.5f, 0.36f), s * 0.27f, Times(qe::Color::FromBytes(255, 70, 110), c));
    // The box starts at its corner, so 0.41 plus half of 0.18 centres the neck on 0.5; the cork
    // does the same with 0.38 and 0.24. The neck ends at 0.82 and the cork begins at 0.8, so no
    // gap shows.
    const qe::Vec2 neck = At(r, 0.41f, 0.6f);
    list.RoundedRect({neck.x, neck.y, s * 0.18f, s * 0.22f}, s * 0.04f, Times(qe::Color::FromBytes(200, 230, 255), c));
    const qe::Vec2 cork = At(r, 0.38f, 0.8f);
    list.RoundedRect({cork.x, cork.y, s * 0.24f, s * 0.1f}, s * 0.04f, Times(qe::Color::FromBytes(170, 110, 60), c));
    // Drawn last and partly transparent, so the red liquid shows through the highlight.
    list.Circle(At(r, 0.4f, 0.44f), s * 0.07f, Times(kShine, c));
}

void ConsumableGlyph::Shield(qe::DrawList& list, const qe::RectF& r, qe::Color c) {
    // The points run around the outline from the bottom tip. Keep that order and a convex shape
    // when changing them, as ConvexPolygon is used for the fill.
    const std::array<qe::Vec2, 6> outer{At(r, 0.5f, 0.06f), At(r, 0.86f, 0.34f), At(r, 0.86f, 0.82f),
                                        At(r, 0.5f, 0.94f), At(r, 0.14f, 0.82f), At(r, 0.14f, 0.34f)};
    // Same outline moved in by 0.1 at the tips and the sides, which leaves the gold border
    // visible.
    const std::array<qe::Vec2, 6> inner{At(r, 0.5f, 0.16f), At(r, 0.76f, 0.38f), At(r, 0.76f, 0.76f),
                                        At(r, 0.5f, 0.84f), At(r, 0.24f, 0.76f), At(r, 0.24f, 0.38f)};
    list.ConvexPolygon(outer, Times(qe::Color::FromBytes(255, 200, 60), c));
    list.ConvexPolygon(inner, Times(qe::Color::FromBytes(60, 150, 255), c));
    const std::array<qe::Vec2, 4> band{At(r, 0.44f, 0.18f), At(r, 0.56f, 0.18f), At(r, 0.56f, 0.82f),
                                       At(r, 0.44f, 0.82f)};
    list.ConvexPolygon(band, Times(qe::Color::FromBytes(230, 245, 255), c));
}

void ConsumableGlyph::Magnet(qe::DrawList& list, const qe::RectF& r, qe::Color c) {
    const float s = Size(r);
    const qe::Color red = Times(qe::Color::FromBytes(236, 60, 70), c);
    const qe::Color tip = Times(qe::Color::FromBytes(230, 236, 246), c);
    // A horseshoe opening downward: an arc of thick segments and two legs with steel tips.
    const qe::Vec2 centre = At(r, 0.5f, 0.58f);
    // In a square the arc ends at 0.5 - 0.26 = 0.24 and 0.5 + 0.26 = 0.76, exactly where the legs
    // stand. Change the radius and the legs together.
    const float radius = s * 0.26f;
    for (int i = 0; i < 12; ++i) {
        // Half a circle in 12 steps of 15 degrees, from the right leg over the top to the left
        // one. Each segment starts at the angle where the previous one ended, so the arc stays
        // closed.
        const float a0 = qe::kPi * i / 12, a1 = qe::kPi * (i + 1) / 12;
        list.Line(centre + qe::Vec2{std::cos(a0), std::sin(a0)} * radius,
                  centre + qe::Vec2{std::cos(a1), std::sin(a1)} * radius, s * 0.17f, red);
    }
    list.Line(At(r, 0.24f, 0.58f), At(r, 0.24f, 0.3f), s * 0.17f, red);
    list.Line(At(r, 0.76f, 0.58f), At(r, 0.76f, 0.3f), s * 0.17f, red);
    // The tips start at 0.3, where the red legs stop, and have the same width.
    list.Line(At(r, 0.24f, 0.3f), At(r, 0.24f, 0.14f), s * 0.17f, tip);
    list.Line(At(r, 0.76f, 0.3f), At(r, 0.76f, 0.14f), s * 0.17f, tip);
}

void ConsumableGlyph::HeartPlus(qe::DrawList& list, const qe::RectF& r, qe::Color c) {
    const float s = Size(r);
    const qe::Color red = Times(qe::Color::FromBytes(240, 60, 80), c);
    // The two lobes reach from 0.14 to 0.86 and overlap in the middle; the triangle below them,
    // 0.15 to 0.85 wide, closes the heart down to its point.
    list.Circle(At(r, 0.34f, 0.62f), s * 0.2f, red);
    list.Circle(At(r, 0.66f, 0.62f), s * 0.2f, red);
    const std::array<qe::Vec2, 3> point{At(r, 0.15f, 0.56f), At(r, 0.85f, 0.56f), At(r, 0.5f, 0.12f)};
    list.ConvexPolygon(point, red);
    const qe::Color white = Times(qe::Color::White(), c);
    // Both bars are 0.36 long and cross at (0.5, 0.52), so the plus has equal arms.
    list.Line(At(r, 0.5f, 0.34f), At(r, 0.5f, 0.7f), s * 0.1f, white);
    list.Line(At(r, 0.32f, 0.52f), At(r, 0.68f, 0.52f), s * 0.1f, white);
}

// The hero's face as on its skeleton: hair cap, cheek and one big eye looking ahead.
void ConsumableGlyph::Head(qe::DrawList& list, const qe::RectF& r, qe::Color c) {
    const float s = Size(r);
    list.Circle(At(r, 0.5f, 0.46f), s * 0.36f, Times(qe::Color::FromBytes(255, 214, 180), c));
    list.Circle(At(r, 0.44f, 0.68f), s * 0.28f, Times(qe::Color::FromBytes(88, 52, 36), c));
    // A second skin disc over the hair pushes the hairline up and back; drawn earlier, it would
    // leave the hair across the face.
    list.Circle(At(r, 0.62f, 0.46f), s * 0.3f, Times(qe::Color::FromBytes(255, 214, 180), c));
    list.Circle(At(r, 0.66f, 0.5f), s * 0.08f, Times(qe::Color::White(), c));
    // The pupil sits 0.02 to the right of the white's centre, which gives the glance its
    // direction.
    list.Circle(At(r, 0.68f, 0.49f), s * 0.05f, Times(kInk, c));
    list.Circle(At(r, 0.56f, 0.34f), s * 0.06f, Times(qe::Color::FromBytes(255, 150, 150, 180), c));
    list.Line(At(r, 0.56f, 0.24f), At(r, 0.7f, 0.26f), s * 0.035f, Times(kInk, c));
}
