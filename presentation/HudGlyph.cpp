/*
 * Draws one of four pictograms, chosen by shape. DrawGraphic sets up the node's transform and
 * passes the rect and colour to the matching static method. Those place points with At and scale
 * lengths by the shorter side, so a glyph stays square and centred in a rect of any proportions.
 * Parts are painted back to front, so the order of the draw calls decides what covers what.
 */
#include "presentation/HudGlyph.h"

#include <algorithm>
#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/RectF.h"
#include "engine/ui/UiNode.h"
#include "presentation/GlyphGeometry.h"

namespace {

using glyph::At;
using glyph::Times;

constexpr qe::Color kSteel = qe::Color::FromBytes(226, 234, 248);
constexpr qe::Color kSteelShade = qe::Color::FromBytes(150, 166, 196);
constexpr qe::Color kWood = qe::Color::FromBytes(140, 82, 40);
constexpr qe::Color kInk = qe::Color::FromBytes(34, 26, 60);

// Must measure the same side as At does, or strokes and radii would no longer fit the points: a
// 100 by 60 rect gives 60.
float Size(const qe::RectF& r) { return std::min(r.w, r.h); }

}  // namespace

void HudGlyph::DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) {
    const qe::Color c = DrawColor(node);
    // Leaving before the push keeps every PushTransform paired with its PopTransform.
    if (c.a <= 0.001f) return;
    info.list.PushTransform(node.toPixels);
    switch (shape) {
        case Shape::Sword:
            Sword(info.list, node.rect, c);
            break;
        case Shape::Knife:
            Knife(info.list, node.rect, c);
            break;
        case Shape::Skull:
            Skull(info.list, node.rect, c);
            break;
        case Shape::Hand:
            Hand(info.list, node.rect, c);
            break;
    }
    info.list.PopTransform();
}

void HudGlyph::Sword(qe::DrawList& list, const qe::RectF& r, qe::Color c) {
    // Diagonal, point up and to the right.
    const std::array<qe::Vec2, 4> blade{At(r, 0.30f, 0.38f), At(r, 0.38f, 0.30f), At(r, 0.88f, 0.80f),
                                        At(r, 0.92f, 0.92f)};
    // Starts at the middle of the blade's base, {0.34, 0.34}, and shares its lower corners and
    // tip, so it shades just the lower half.
    const std::array<qe::Vec2, 4> edge{At(r, 0.34f, 0.34f), At(r, 0.38f, 0.30f), At(r, 0.88f, 0.80f),
                                       At(r, 0.92f, 0.92f)};
    list.ConvexPolygon(blade, Times(kSteel, c));
    list.ConvexPolygon(edge, Times(kSteelShade, c));
    const float s = Size(r);
    // The guard crosses the blade's direction at a right angle, with its middle at {0.30, 0.30},
    // where the grip begins.
    list.Line(At(r, 0.18f, 0.42f), At(r, 0.42f, 0.18f), s * 0.09f, Times(qe::Color::FromBytes(255, 196, 60), c));
    list.Line(At(r, 0.30f, 0.30f), At(r, 0.14f, 0.14f), s * 0.08f, Times(kWood, c));
    list.Circle(At(r, 0.12f, 0.12f), s * 0.06f, Times(qe::Color::FromBytes(255, 196, 60), c));
}

void HudGlyph::Knife(qe::DrawList& list, const qe::RectF& r, qe::Color c) {
    // A throwing knife: a short diamond blade, a wrapped grip and a ring at the end.
    const std::array<qe::Vec2, 4> blade{At(r, 0.50f, 0.50f), At(r, 0.64f, 0.56f), At(r, 0.90f, 0.90f),
                                        At(r, 0.56f, 0.64f)};
    list.ConvexPolygon(blade, Times(kSteel, c));
    // Three of the blade's four corners: the cut runs from base to tip, which leaves the upper
    // half bright.
    const std::array<qe::Vec2, 3> ridge{At(r, 0.50f, 0.50f), At(r, 0.64f, 0.56f), At(r, 0.90f, 0.90f)};
    list.ConvexPolygon(ridge, Times(kSteelShade, c));
    const float s = Size(r);
    // The grip begins at 0.52, slightly inside the blade's base at 0.50, so no gap shows between
    // them.
    list.Line(At(r, 0.52f, 0.52f), At(r, 0.28f, 0.28f), s * 0.10f, Times(kInk, c));
    // At 0.12 the two red bands are wider than the 0.10 grip and stand out on both sides like a
    // wrapping.
    list.Line(At(r, 0.46f, 0.46f), At(r, 0.40f, 0.40f), s * 0.12f, Times(qe::Color::FromBytes(196, 60, 60), c));
    list.Line(At(r, 0.36f, 0.36f), At(r, 0.31f, 0.31f), s * 0.12f, Times(qe::Color::FromBytes(196, 60, 60), c));
    list.Ring(At(r, 0.21f, 0.21f), s * 0.10f, s * 0.04f, Times(kSteelShade, c));
}

void HudGlyph::Skull(qe::DrawList& list, const qe::RectF& r, qe::Color c) {
    const float s = Size(r);
    const qe::Color bone = Times(qe::Color::FromBytes(244, 240, 228), c);
    list.Circle(At(r, 0.5f, 0.58f), s * 0.34f, bone);
    const qe::Vec2 jawMin = At(r, 0.32f, 0.14f);
    // The jaw reaches from 0.14 up to 0.40 and the round head down to 0.24, so the two overlap
    // into one outline.
    list.RoundedRect({jawMin.x, jawMin.y, s * 0.36f, s * 0.26f}, s * 0.06f, bone);
    const qe::Color hole = Times(kInk, c);
    list.Circle(At(r, 0.37f, 0.55f), s * 0.09f, hole);
    list.Circle(At(r, 0.63f, 0.55f), s * 0.09f, hole);
    const std::array<qe::Vec2, 3> nose{At(r, 0.5f, 0.44f), At(r, 0.45f, 0.34f), At(r, 0.55f, 0.34f)};
    list.ConvexPolygon(nose, hole);
}

void HudGlyph::Hand(qe::DrawList& list, const qe::RectF& r, qe::Color c) {
    const float s = Size(r);
    const qe::Vec2 palm = At(r, 0.24f, 0.10f);
    list.RoundedRect({palm.x, palm.y, s * 0.52f, s * 0.48f}, s * 0.16f, c);
    for (int i = 0; i < 4; ++i) {
        // Fingers start at 0.42, below the palm's top edge at 0.58, so they join it. They stand
        // 0.13 apart and are 0.11 wide, leaving a gap of 0.02.
        const qe::Vec2 f = At(r, 0.25f + 0.13f * static_cast<float>(i), 0.42f);
        const float h = (i == 1 || i == 2) ? 0.46f : 0.38f;
        list.RoundedRect({f.x, f.y, s * 0.11f, s * h}, s * 0.055f, c);
    }
    list.Line(At(r, 0.30f, 0.30f), At(r, 0.10f, 0.50f), s * 0.12f, c);
    // Its radius is half the thumb line's width, which rounds off the tip.
    list.Circle(At(r, 0.10f, 0.50f), s * 0.06f, c);
    const qe::Vec2 shine = At(r, 0.32f, 0.22f);
    // The shine stays white under any tint but takes the tint's alpha, so it fades along with the
    // hand.
    list.RoundedRect({shine.x, shine.y, s * 0.14f, s * 0.20f}, s * 0.06f, qe::Color{1, 1, 1, 0.35f * c.a});
}
