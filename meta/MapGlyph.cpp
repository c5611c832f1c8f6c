/*
 * Paints pictograms from plain shapes; a shape painted later covers the earlier ones, so the order
 * of calls inside a case is part of the picture. DrawGraphic sorts the glyph by its place in the
 * enum into one of three switch functions and draws the frame itself. Those functions work in unit
 * coordinates through a Pen, which scales them to the element and multiplies the glyph's colours
 * by the element's. No drawing state is kept between calls, and HashLook adds the shape to the
 * look that the base class describes.
 */
#include "meta/MapGlyph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RectF.h"
#include "engine/ui/UiLook.h"
#include "engine/ui/UiNode.h"

namespace {

using qe::Color;
using qe::Vec2;
constexpr float kPi = 3.14159265f;

constexpr Color kInk = Color::FromBytes(40, 30, 66);
constexpr Color kWhite = Color::FromBytes(255, 255, 255);
constexpr Color kGoldC = Color::FromBytes(255, 206, 64);
constexpr Color kGoldDark = Color::FromBytes(206, 132, 22);
constexpr Color kSteel = Color::FromBytes(214, 222, 238);
constexpr Color kSteelDark = Color::FromBytes(128, 140, 168);
constexpr Color kRed = Color::FromBytes(236, 70, 76);
constexpr Color kBlue = Color::FromBytes(70, 160, 250);
constexpr Color kGreen = Color::FromBytes(96, 210, 100);
constexpr Color kPurple = Color::FromBytes(170, 100, 230);
constexpr Color kOrange = Color::FromBytes(255, 146, 40);
constexpr Color kBrown = Color::FromBytes(150, 92, 52);

// Multiplies channel by channel, alpha included, so a fading element fades its glyph too: the
// meteor's trail with alpha 160 of 255, about 0.63, comes out at about 0.31 under a tint alpha of
// 0.5.
Color Tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Draws in a unit square mapped onto the element's largest centred square (y up).
class Pen {
public:
    // The shorter side sets the scale and the square is centred along the longer one: in a 200 by
    // 100 rect _s is 100 and _o lies 50 right of the left edge. The list is held by reference, so
    // a Pen must not outlive it.
    Pen(qe::DrawList& list, const qe::RectF& r, Color tint) : _list(list), _tint(tint) {
        _s = std::min(r.w, r.h);
        _o = {r.Center().x - _s * 0.5f, r.Center().y - _s * 0.5f};
    }
    Vec2 P(float x, float y) const { return {_o.x + x * _s, _o.y + y * _s}; }
    // Radii and stroke widths take the same scale as positions, which keeps a glyph's proportions
    // at every size.
    float S(float v) const { return v * _s; }
    void Circle(float x, float y, float r, Color c) const { _list.Circle(P(x, y), S(r), Tint(c, _tint)); }
    void Ring(float x, float y, float r, float w, Color c) const { _list.Ring(P(x, y), S(r), S(w), Tint(c, _tint)); }
    void Box(float x, float y, float w, float h, float radius, Color c) const {
        _list.RoundedRect({_o.x + x * _s, _o.y + y * _s, w * _s, h * _s}, S(radius), Tint(c, _tint));
    }
    void Box2(float x, float y, float w, float h, float radius, Color top, Color bottom) const {
        // y is up: the rectangle's first edge is its bottom.
        _list.RoundedRect({_o.x + x * _s, _o.y + y * _s, w * _s, h * _s}, S(radius), Tint(bottom, _tint),
                          Tint(top, _tint));
    }
    void Line(float x0, float y0, float x1, float y1, float w, Color c) const {
        _list.Line(P(x0, y0), P(x1, y1), S(w), Tint(c, _tint));
    }
    // The points must go round a convex outline in order; callers use both directions of turning.
    // A concave figure such as the star, the heart or the lightning has to be put together from
    // several convex pieces.
    void Poly(std::initializer_list<Vec2> unit, Color c) const {
        std::vector<Vec2> pts;
        for (Vec2 p : unit) pts.push_back(P(p.x, p.y));
        _list.ConvexPolygon(pts, Tint(c, _tint));
    }
    // Start and sweep are in degrees, unlike the radians given to cos and sin here: six sweeps of
    // 60 fill the wheel.
    void Pie(float x, float y, float r, float start, float sweep, Color c) const {
        _list.Pie(P(x, y), S(r), start, sweep, Tint(c, _tint));
    }
    // Five kites meet at the centre, each with its tip at r and its side corners at 0.42 r, 36
    // degrees to either side. Tips are 72 degrees apart, the first straight up, so neighbours
    // share a side corner and leave no gap.
    void Star(float x, float y, float r, Color c) const {
        for (int i = 0; i < 5; ++i) {
            const float a = kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
            const float b0 = a - kPi / 5, b1 = a + kPi / 5;
            Poly({{x, y},
                  {x + std::cos(b0) * r * 0.42f, y + std::sin(b0) * r * 0.42f},
                  {x + std::cos(a) * r, y + std::sin(a) * r},
                  {x + std::cos(b1) * r * 0.42f, y + std::sin(b1) * r * 0.42f}},
                 c);
        }
    }

private:
    qe::DrawList& _list;
    Color _tint;
    float _s = 1;
    Vec2 _o;
};

}  // namespace

MapGlyph::Shape MapGlyph::BoosterShape(int id) {
    constexpr std::array<Shape, 9> kBoosters{Shape::Fireball, Shape::Snowflake, Shape::Lightning,
                                             Shape::Bomb,     Shape::Poison,    Shape::Haste,
                                             Shape::Meteor,   Shape::Tornado,   Shape::HolyLight};
    // The slot is the id less one, so id 4 reads slot 3, the bomb. The range check comes first,
    // which keeps 0, negative ids and 10 from indexing the array.
    return id >= 1 && id <= 9 ? kBoosters[static_cast<size_t>(id - 1)] : Shape::Plus;
}

void MapGlyph::HashLook(qe::UiLook& look) const {
    UiGraphic::HashLook(look);
    // Two glyphs that differ in nothing but their shape must not give the same look. A new field
    // that changes the drawing belongs here as well.
    look.Mix(static_cast<uint32_t>(shape));
}

void MapGlyph::DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) {
    const Color c = DrawColor(node);
    // Leaves before PushTransform, so the push and the pop below stay paired.
    if (c.a <= 0.001f) return;
    info.list.PushTransform(node.toPixels);
    // The ranges rest on the order of the enum: Fireball to HolyLight are the boosters, Wheel to
    // Helmet the menu symbols, and what remains goes to DrawItem. A new shape placed in the wrong
    // range reaches a switch without a case for it and draws nothing.
    if (shape == Shape::Frame) {
        // A rounded outline around the whole element, not only its square.
        const qe::RectF& r = node.rect;
        const float s = std::min(r.w, r.h);
        info.list.RoundedRectOutline(r, s * 0.16f, s * 0.05f, c);
    } else if (shape >= Shape::Fireball && shape <= Shape::HolyLight)
        DrawBooster(info.list, node.rect, c);
    else if (shape >= Shape::Wheel && shape <= Shape::Helmet)
        DrawMenu(info.list, node.rect, c);
    else
        DrawItem(info.list, node.rect, c);
    info.list.PopTransform();
}

void MapGlyph::DrawItem(qe::DrawList& list, const qe::RectF& r, Color tint) const {
    const Pen p(list, r, tint);
    switch (shape) {
        case Shape::Lock:
            // The shackle is a whole ring around y 0.6; the body, painted next and reaching up to
            // 0.58, hides its lower half.
            p.Ring(0.5f, 0.6f, 0.2f, 0.08f, kSteelDark);
            p.Box2(0.22f, 0.12f, 0.56f, 0.46f, 0.09f, kGoldC, kGoldDark);
            p.Circle(0.5f, 0.38f, 0.07f, kInk);
            p.Box(0.475f, 0.2f, 0.05f, 0.16f, 0.02f, kInk);
            break;
        case Shape::Gem:
            p.Poly({{0.2f, 0.62f}, {0.34f, 0.82f}, {0.66f, 0.82f}, {0.8f, 0.62f}, {0.5f, 0.14f}},
                   Color::FromBytes(60, 200, 255));
            p.Poly({{0.34f, 0.62f}, {0.42f, 0.82f}, {0.58f, 0.82f}, {0.66f, 0.62f}, {0.5f, 0.16f}},
                   Color::FromBytes(150, 236, 255));
            // This dark triangle covers both earlier layers below y 0.62, so the light facet shows
            // in the crown alone.
            p.Poly({{0.2f, 0.62f}, {0.8f, 0.62f}, {0.5f, 0.14f}}, Color::FromBytes(30, 140, 230));
            p.Circle(0.4f, 0.72f, 0.035f, kWhite);
            break;
        case Shape::Potion:
            p.Box(0.42f, 0.62f, 0.16f, 0.18f, 0.03f, Color::FromBytes(200, 230, 255));
            p.Box(0.38f, 0.78f, 0.24f, 0.08f, 0.03f, kBrown);
            p.Circle(0.5f, 0.38f, 0.27f, Color::FromBytes(200, 230, 255));
            // The liquid's radius of 0.23 inside the glass's 0.27 leaves a rim of 0.04. The red
            // bar after it spans the same width of 0.46 and rounds off the flat surface.
            p.Pie(0.5f, 0.38f, 0.23f, 180, 180, kRed);
            p.Box(0.27f, 0.34f, 0.46f, 0.06f, 0.03f, kRed);
            p.Circle(0.4f, 0.46f, 0.05f, kWhite);
            break;
        case Shape::Shield:
            p.Poly({{0.18f, 0.8f}, {0.82f, 0.8f}, {0.78f, 0.42f}, {0.5f, 0.1f}, {0.22f, 0.42f}}, kSteelDark);
            p.Poly({{0.25f, 0.73f}, {0.75f, 0.73f}, {0.71f, 0.44f}, {0.5f, 0.19f}, {0.29f, 0.44f}}, kBlue);
            // Shades the right half from the middle line on; the star has to follow, since it sits
            // across that line.
            p.Poly({{0.5f, 0.73f}, {0.75f, 0.73f}, {0.71f, 0.44f}, {0.5f, 0.19f}}, Color::FromBytes(40, 110, 210));
            p.Star(0.5f, 0.48f, 0.14f, kGoldC);
            break;
        case Shape::Magnet:
            // A horseshoe: the bend as short thick strokes along a half circle, then the two poles.
            for (int i = 0; i < 12; ++i) {
                // Twelve strokes of 15 degrees run from 180 to 360 degrees, the lower half of the
                // circle. The first starts at (0.25, 0.5) and the last ends at (0.75, 0.5), where
                // the poles stand.
                const float a0 = kPi + static_cast<float>(i) * kPi / 12, a1 = a0 + kPi / 12;
                p.Line(0.5f + std::cos(a0) * 0.25f, 0.5f + std::sin(a0) * 0.25f, 0.5f + std::cos(a1) * 0.25f,
                       0.5f + std::sin(a1) * 0.25f, 0.16f, kRed);
            }
            // The poles are as wide as the strokes, 0.16, and centred on the ends of the bend. The
            // steel tips start at 0.68, a little below the red's top at 0.7, so no seam shows.
            p.Box(0.17f, 0.5f, 0.16f, 0.2f, 0.01f, kRed);
            p.Box(0.67f, 0.5f, 0.16f, 0.2f, 0.01f, kRed);
            p.Box(0.17f, 0.68f, 0.16f, 0.14f, 0.01f, kSteel);
            p.Box(0.67f, 0.68f, 0.16f, 0.14f, 0.01f, kSteel);
            break;
        case Shape::Material:
            p.Poly({{0.18f, 0.3f}, {0.35f, 0.72f}, {0.5f, 0.3f}}, Color::FromBytes(140, 110, 230));
            p.Poly({{0.38f, 0.24f}, {0.58f, 0.84f}, {0.78f, 0.24f}}, Color::FromBytes(190, 150, 255));
            p.Poly({{0.58f, 0.84f}, {0.78f, 0.24f}, {0.64f, 0.24f}}, Color::FromBytes(120, 84, 210));
            p.Box(0.12f, 0.14f, 0.76f, 0.12f, 0.05f, kBrown);
            break;
        case Shape::Plus:
            p.Box(0.42f, 0.18f, 0.16f, 0.64f, 0.06f, kWhite);
            p.Box(0.18f, 0.42f, 0.64f, 0.16f, 0.06f, kWhite);
            break;
        case Shape::Info:
            p.Circle(0.5f, 0.5f, 0.4f, kBlue);
            p.Circle(0.5f, 0.72f, 0.07f, kWhite);
            p.Box(0.44f, 0.2f, 0.12f, 0.38f, 0.04f, kWhite);
            break;
        case Shape::Check:
            p.Circle(0.5f, 0.5f, 0.4f, kGreen);
            p.Line(0.3f, 0.5f, 0.45f, 0.34f, 0.1f, kWhite);
            p.Line(0.45f, 0.34f, 0.72f, 0.66f, 0.1f, kWhite);
            break;
        case Shape::Castle:
            p.Box(0.16f, 0.14f, 0.68f, 0.46f, 0.02f, Color::FromBytes(196, 186, 214));
            p.Box(0.1f, 0.14f, 0.2f, 0.62f, 0.02f, Color::FromBytes(168, 156, 194));
            p.Box(0.7f, 0.14f, 0.2f, 0.62f, 0.02f, Color::FromBytes(168, 156, 194));
            // The roofs sit exactly on the walls: the towers end at 0.14 + 0.62 = 0.76, and the
            // middle wall at 0.14 + 0.46 = 0.6.
            p.Poly({{0.06f, 0.76f}, {0.34f, 0.76f}, {0.2f, 0.96f}}, kRed);
            p.Poly({{0.66f, 0.76f}, {0.94f, 0.76f}, {0.8f, 0.96f}}, kRed);
            p.Box(0.4f, 0.14f, 0.2f, 0.26f, 0.1f, kBrown);
            p.Poly({{0.3f, 0.6f}, {0.7f, 0.6f}, {0.5f, 0.84f}}, Color::FromBytes(60, 110, 210));
            break;
        case Shape::Ring:
            p.Ring(0.5f, 0.5f, 0.5f, 0.055f, kWhite);
            break;
        case Shape::Video:
            p.Box2(0.1f, 0.22f, 0.62f, 0.56f, 0.1f, Color::FromBytes(255, 120, 120), kRed);
            p.Poly({{0.72f, 0.5f}, {0.92f, 0.72f}, {0.92f, 0.28f}}, kRed);
            p.Poly({{0.32f, 0.36f}, {0.32f, 0.64f}, {0.54f, 0.5f}}, kWhite);
            break;
        default:
            break;
    }
}

void MapGlyph::DrawMenu(qe::DrawList& list, const qe::RectF& r, Color tint) const {
    const Pen p(list, r, tint);
    switch (shape) {
        case Shape::Wheel: {
            const Color slices[] = {kRed, kGoldC, kBlue, kGreen, kPurple, kOrange};
            // The loop count must match the slice table. Slice 2, the blue one, runs from 120 to
            // 180 degrees.
            for (int i = 0; i < 6; ++i) p.Pie(0.5f, 0.52f, 0.4f, static_cast<float>(i) * 60, 60, slices[i]);
            p.Ring(0.5f, 0.52f, 0.4f, 0.05f, kWhite);
            p.Circle(0.5f, 0.52f, 0.08f, kWhite);
            // The pointer's tip at 0.84 reaches inside the wheel, whose top is at 0.52 + 0.4 =
            // 0.92, so it is painted after the rim.
            p.Poly({{0.42f, 0.98f}, {0.58f, 0.98f}, {0.5f, 0.84f}}, kWhite);
            break;
        }
        case Shape::Gift:
            p.Box2(0.16f, 0.12f, 0.68f, 0.46f, 0.05f, kRed, Color::FromBytes(190, 40, 60));
            p.Box(0.1f, 0.54f, 0.8f, 0.16f, 0.04f, Color::FromBytes(255, 110, 110));
            // The ribbon runs from 0.12 to 0.7, the full height of box and lid, and so must come
            // after both.
            p.Box(0.44f, 0.12f, 0.12f, 0.58f, 0.01f, kGoldC);
            p.Circle(0.38f, 0.78f, 0.1f, kGoldC);
            p.Circle(0.62f, 0.78f, 0.1f, kGoldC);
            break;
        case Shape::Scroll:
            p.Box(0.22f, 0.12f, 0.56f, 0.76f, 0.06f, Color::FromBytes(250, 236, 200));
            p.Box(0.16f, 0.8f, 0.68f, 0.1f, 0.05f, Color::FromBytes(214, 170, 110));
            p.Box(0.16f, 0.08f, 0.68f, 0.1f, 0.05f, Color::FromBytes(214, 170, 110));
            // Three lines of writing, at y 0.6, 0.46 and 0.32.
            for (int i = 0; i < 3; ++i) p.Box(0.3f, 0.6f - 0.14f * static_cast<float>(i), 0.4f, 0.05f, 0.02f, kBrown);
            break;
        case Shape::Cart:
            p.Poly({{0.12f, 0.72f}, {0.86f, 0.72f}, {0.76f, 0.36f}, {0.24f, 0.36f}}, kGreen);
            p.Line(0.04f, 0.8f, 0.14f, 0.8f, 0.06f, kSteel);
            p.Circle(0.3f, 0.2f, 0.09f, kInk);
            p.Circle(0.7f, 0.2f, 0.09f, kInk);
            break;
        case Shape::Trophy:
            p.Box2(0.26f, 0.42f, 0.48f, 0.44f, 0.16f, kGoldC, kGoldDark);
            p.Ring(0.24f, 0.66f, 0.12f, 0.05f, kGoldDark);
            p.Ring(0.76f, 0.66f, 0.12f, 0.05f, kGoldDark);
            p.Box(0.44f, 0.22f, 0.12f, 0.22f, 0.02f, kGoldDark);
            p.Box(0.28f, 0.1f, 0.44f, 0.14f, 0.04f, kBrown);
            p.Star(0.5f, 0.66f, 0.12f, kWhite);
            break;
        case Shape::Swords:
            p.Line(0.2f, 0.2f, 0.82f, 0.86f, 0.09f, kSteel);
            p.Line(0.8f, 0.2f, 0.18f, 0.86f, 0.09f, kSteel);
            p.Line(0.14f, 0.34f, 0.36f, 0.12f, 0.07f, kGoldC);
            p.Line(0.64f, 0.12f, 0.86f, 0.34f, 0.07f, kGoldC);
            break;
        case Shape::House:
            p.Box2(0.22f, 0.12f, 0.56f, 0.44f, 0.04f, Color::FromBytes(255, 236, 196), Color::FromBytes(232, 196, 150));
            p.Poly({{0.1f, 0.54f}, {0.9f, 0.54f}, {0.5f, 0.9f}}, kRed);
            p.Box(0.42f, 0.12f, 0.16f, 0.24f, 0.05f, kBrown);
            break;
        case Shape::Heart:
            // Two discs make the lobes and a triangle the point; the triangle's top edge at 0.52
            // lies inside the discs' height, which joins the three.
            p.Circle(0.35f, 0.6f, 0.18f, kRed);
            p.Circle(0.65f, 0.6f, 0.18f, kRed);
            p.Poly({{0.19f, 0.52f}, {0.81f, 0.52f}, {0.5f, 0.14f}}, kRed);
            p.Circle(0.3f, 0.66f, 0.05f, kWhite);
            break;
        case Shape::Globe:
            p.Circle(0.5f, 0.5f, 0.38f, kBlue);
            // Nothing clips the land, so it must fit inside the sea by its numbers: this disc
            // reaches about 0.14 + 0.14 = 0.28 from the centre, the next about 0.2 + 0.1 = 0.3,
            // both under 0.38.
            p.Circle(0.4f, 0.6f, 0.14f, kGreen);
            p.Circle(0.62f, 0.34f, 0.1f, kGreen);
            p.Ring(0.5f, 0.5f, 0.38f, 0.04f, kWhite);
            break;
        case Shape::Gear:
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * kPi / 4;
                // A tooth every 45 degrees, as a stroke from radius 0.26 to 0.42; tooth 2 points
                // up from (0.5, 0.76) to (0.5, 0.92). The ring painted afterwards joins their
                // inner ends.
                p.Line(0.5f + std::cos(a) * 0.26f, 0.5f + std::sin(a) * 0.26f, 0.5f + std::cos(a) * 0.42f,
                       0.5f + std::sin(a) * 0.42f, 0.14f, kSteel);
            }
            p.Ring(0.5f, 0.5f, 0.24f, 0.14f, kSteel);
            p.Circle(0.5f, 0.5f, 0.1f, kSteelDark);
            break;
        case Shape::Helmet:
            // The dome is the upper half disc with its flat side at 0.42, and the band below
            // reaches up to 0.44 to close the joint. The plume starts at 0.76, the top of the
            // dome.
            p.Pie(0.5f, 0.42f, 0.34f, 0, 180, kSteel);
            p.Box(0.16f, 0.26f, 0.68f, 0.18f, 0.04f, kSteel);
            p.Box(0.28f, 0.3f, 0.44f, 0.08f, 0.03f, kInk);
            p.Box(0.46f, 0.1f, 0.08f, 0.24f, 0.02f, kSteelDark);
            p.Poly({{0.46f, 0.76f}, {0.54f, 0.76f}, {0.66f, 0.96f}, {0.34f, 0.96f}}, kRed);
            break;
        default:
            break;
    }
}

void MapGlyph::DrawBooster(qe::DrawList& list, const qe::RectF& r, Color tint) const {
    const Pen p(list, r, tint);
    switch (shape) {
        case Shape::Fireball:
            // The tail goes first so that the ball covers its blunt end; the discs then shrink
            // from the outside in.
            p.Poly({{0.22f, 0.5f}, {0.86f, 0.92f}, {0.66f, 0.52f}}, kOrange);
            p.Circle(0.4f, 0.38f, 0.26f, kOrange);
            p.Circle(0.4f, 0.38f, 0.16f, kGoldC);
            p.Circle(0.36f, 0.34f, 0.07f, kWhite);
            break;
        case Shape::Snowflake:
            for (int i = 0; i < 3; ++i) {
                const float a = static_cast<float>(i) * kPi / 3;
                // Each stroke crosses the whole flake, so three at 0, 60 and 120 degrees make six
                // arms.
                p.Line(0.5f - std::cos(a) * 0.38f, 0.5f - std::sin(a) * 0.38f, 0.5f + std::cos(a) * 0.38f,
                       0.5f + std::sin(a) * 0.38f, 0.08f, Color::FromBytes(150, 220, 255));
            }
            p.Circle(0.5f, 0.5f, 0.1f, kWhite);
            break;
        case Shape::Lightning:
            // The zigzag is concave, so it is made of two triangles that overlap slightly between
            // y 0.46 and 0.56.
            p.Poly({{0.56f, 0.94f}, {0.26f, 0.46f}, {0.5f, 0.46f}}, kGoldC);
            p.Poly({{0.5f, 0.56f}, {0.74f, 0.56f}, {0.42f, 0.06f}}, kGoldC);
            break;
        case Shape::Bomb:
            p.Circle(0.46f, 0.4f, 0.3f, kInk);
            p.Box(0.56f, 0.62f, 0.16f, 0.12f, 0.02f, kSteelDark);
            p.Line(0.66f, 0.72f, 0.78f, 0.86f, 0.04f, kBrown);
            p.Circle(0.8f, 0.88f, 0.07f, kOrange);
            p.Circle(0.36f, 0.5f, 0.07f, Color::FromBytes(120, 120, 160));
            break;
        case Shape::Poison:
            p.Circle(0.34f, 0.44f, 0.2f, Color::FromBytes(140, 220, 90));
            p.Circle(0.62f, 0.5f, 0.24f, Color::FromBytes(120, 200, 80));
            p.Circle(0.5f, 0.66f, 0.18f, Color::FromBytes(170, 240, 110));
            p.Circle(0.44f, 0.48f, 0.05f, kInk);
            p.Circle(0.6f, 0.48f, 0.05f, kInk);
            break;
        case Shape::Haste:
            p.Poly({{0.58f, 0.92f}, {0.3f, 0.5f}, {0.62f, 0.5f}}, kGreen);
            p.Poly({{0.4f, 0.5f}, {0.7f, 0.5f}, {0.42f, 0.08f}}, kGreen);
            p.Line(0.1f, 0.66f, 0.3f, 0.66f, 0.05f, kWhite);
            p.Line(0.06f, 0.5f, 0.24f, 0.5f, 0.05f, kWhite);
            p.Line(0.1f, 0.34f, 0.3f, 0.34f, 0.05f, kWhite);
            break;
        case Shape::Meteor:
            // The trail is translucent and ends inside the rock, which is painted over it and
            // hides that end.
            p.Line(0.82f, 0.86f, 0.44f, 0.46f, 0.16f, Color::FromBytes(255, 170, 80, 160));
            p.Circle(0.38f, 0.38f, 0.24f, Color::FromBytes(150, 96, 70));
            p.Circle(0.32f, 0.44f, 0.06f, Color::FromBytes(110, 70, 50));
            p.Circle(0.46f, 0.3f, 0.05f, Color::FromBytes(110, 70, 50));
            break;
        case Shape::Tornado:
            for (int i = 0; i < 5; ++i) {
                // The bands step down by 0.15 and are 0.1 high, which leaves gaps of 0.05. Their
                // widths shrink from 0.64 to 0.2, and the odd ones move 0.04 to the right for the
                // sway.
                const float y = 0.78f - static_cast<float>(i) * 0.15f;
                const float w = 0.64f - static_cast<float>(i) * 0.11f;
                p.Box(0.5f - w * 0.5f + static_cast<float>(i % 2) * 0.04f, y, w, 0.1f, 0.05f,
                      Color::FromBytes(190, 210, 230));
            }
            break;
        case Shape::HolyLight:
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * kPi / 4;
                // The rays start at the centre, but the disc painted next hides them up to radius
                // 0.2.
                p.Line(0.5f, 0.5f, 0.5f + std::cos(a) * 0.42f, 0.5f + std::sin(a) * 0.42f, 0.05f, kGoldC);
            }
            p.Circle(0.5f, 0.5f, 0.2f, Color::FromBytes(255, 246, 190));
            p.Star(0.5f, 0.5f, 0.14f, kGoldC);
            break;
        default:
            break;
    }
}
