/*
 * Draws pictograms from circles, lines, rounded rectangles and polygons. DrawGraphic sets up clip
 * and transform, then picks the shape, handing the gear, speaker and star to helpers. Measurements
 * are multiples of half the shorter side of the node's rectangle, so an icon scales with its
 * element and stays undistorted in one that is not square.
 */
#include "engine/ui/UiIcon.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/ui/UiLook.h"
#include "engine/ui/UiNode.h"

namespace qe {

void UiIcon::DrawGraphic(const UiDrawInfo& info, const UiNode& node) {
    const Color c = DrawColor(node);
    // Leaving here, before anything is pushed, keeps the clip and transform stacks balanced. Code
    // added below must not return before the pops.
    if (c.a <= 0.001f) return;
    DrawList& list = info.list;
    // The clip is in pixels, so it goes on before the transform and comes off after it.
    if (node.clipped) list.PushClip(node.clip);
    list.PushTransform(node.toPixels);
    const RectF r = node.rect;
    const Vec2 m = r.Center();
    // Half the shorter side is the unit for the shapes. A 100 by 60 rectangle gives 30, and a
    // stroke of 8.4.
    const float s = std::min(r.w, r.h) * 0.5f;
    const float stroke = s * 0.28f;
    switch (shape) {
        case Shape::Play: {
            const Vec2 tri[3] = {
                {m.x - s * 0.55f, m.y + s * 0.75f}, {m.x - s * 0.55f, m.y - s * 0.75f}, {m.x + s * 0.8f, m.y}};
            list.ConvexPolygon(tri, c);
            break;
        }
        case Shape::Pause:
            // The bars span -0.6 to -0.18 and 0.18 to 0.6 of the unit, so they mirror each other
            // about the centre.
            list.RoundedRect({m.x - s * 0.6f, m.y - s * 0.7f, s * 0.42f, s * 1.4f}, s * 0.1f, c);
            list.RoundedRect({m.x + s * 0.18f, m.y - s * 0.7f, s * 0.42f, s * 1.4f}, s * 0.1f, c);
            break;
        case Shape::Gear:
            DrawGear(list, m, s, c);
            break;
        case Shape::SoundOn:
        case Shape::SoundOff:
            DrawSpeaker(list, r, c, shape == Shape::SoundOn);
            break;
        case Shape::Close:
            list.Line({m.x - s * 0.6f, m.y - s * 0.6f}, {m.x + s * 0.6f, m.y + s * 0.6f}, stroke, c);
            list.Line({m.x - s * 0.6f, m.y + s * 0.6f}, {m.x + s * 0.6f, m.y - s * 0.6f}, stroke, c);
            break;
        case Shape::Star:
            DrawStar(list, m, s, c);
            break;
        case Shape::Coin:
            // Rim and centre bar have fixed colours and take just the alpha from the draw colour,
            // so they fade with the icon while its colour affects the face alone.
            list.Circle(m, s * 0.9f, Color::FromBytes(196, 120, 18, 255).WithAlpha(c.a));
            list.Circle(m, s * 0.74f, c);
            list.RoundedRect({m.x - s * 0.14f, m.y - s * 0.42f, s * 0.28f, s * 0.84f}, s * 0.1f,
                             Color::FromBytes(255, 244, 180).WithAlpha(c.a));
            break;
        case Shape::Heart: {
            // The lobes sit 0.38 from the middle with a radius of 0.42, so they overlap there; the
            // polygon below fills the area between them and forms the point.
            list.Circle({m.x - s * 0.38f, m.y + s * 0.22f}, s * 0.42f, c);
            list.Circle({m.x + s * 0.38f, m.y + s * 0.22f}, s * 0.42f, c);
            const Vec2 tip[4] = {{m.x - s * 0.77f, m.y + s * 0.1f},
                                 {m.x, m.y - s * 0.8f},
                                 {m.x + s * 0.77f, m.y + s * 0.1f},
                                 {m.x, m.y + s * 0.3f}};
            list.ConvexPolygon(tip, c);
            break;
        }
        case Shape::Check: {
            const Vec2 pts[3] = {
                {m.x - s * 0.65f, m.y}, {m.x - s * 0.2f, m.y - s * 0.5f}, {m.x + s * 0.7f, m.y + s * 0.55f}};
            list.Polyline(pts, stroke, c);
            // A disc of half the stroke width rounds the elbow where the two strokes meet.
            list.Circle(pts[1], stroke * 0.5f, c);
            break;
        }
        case Shape::ArrowLeft:
        case Shape::ArrowRight: {
            // The sign mirrors the triangle. With a unit of 50, the left arrow has its tip 35 left
            // of the centre and its base 25 right of it.
            const float d = shape == Shape::ArrowLeft ? -1.0f : 1.0f;
            const Vec2 tri[3] = {{m.x + d * s * 0.7f, m.y},
                                 {m.x - d * s * 0.5f, m.y + s * 0.75f},
                                 {m.x - d * s * 0.5f, m.y - s * 0.75f}};
            list.ConvexPolygon(tri, c);
            break;
        }
    }
    list.PopTransform();
    if (node.clipped) list.PopClip();
}

void UiIcon::HashLook(UiLook& look) const {
    UiGraphic::HashLook(look);
    // Without the shape in the hash, switching icons would leave the look unchanged.
    look.Mix(static_cast<uint32_t>(shape));
}

void UiIcon::DrawGear(DrawList& list, Vec2 c, float r, Color color) {
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        // n is d turned by 90 degrees, so steps along d set a tooth's length and steps along n its
        // width.
        const Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        const float w = r * 0.2f;
        // Each tooth narrows to 80 percent of its width at the outer end. It starts at 0.55 of the
        // radius so that the ring drawn afterwards overlaps its root and leaves no gap.
        const Vec2 tooth[4] = {c + d * (r * 0.55f) - n * w, c + d * (r * 0.95f) - n * (w * 0.8f),
                               c + d * (r * 0.95f) + n * (w * 0.8f), c + d * (r * 0.55f) + n * w};
        list.ConvexPolygon(tooth, color);
    }
    list.Ring(c, r * 0.72f, r * 0.34f, color);
}

void UiIcon::DrawSpeaker(DrawList& list, RectF r, Color color, bool on) {
    const Vec2 m = r.Center();
    const float s = std::min(r.w, r.h) * 0.5f;
    const Vec2 body[6] = {{m.x - s * 0.8f, m.y - s * 0.3f},
                          {m.x - s * 0.4f, m.y - s * 0.3f},
                          {m.x, m.y - s * 0.7f},
                          {m.x, m.y + s * 0.7f},
                          {m.x - s * 0.4f, m.y + s * 0.3f},
                          {m.x - s * 0.8f, m.y + s * 0.3f}};
    list.ConvexPolygon(body, color);
    if (on) {
        // Two sound waves with radii of 0.35 and 0.65 units. Seven points each cover -0.66 to 0.66
        // radians, about 38 degrees either side of straight right.
        for (int k = 0; k < 2; ++k) {
            std::vector<Vec2> arc;
            const float rad = s * (0.35f + 0.3f * k);
            for (int i = -3; i <= 3; ++i) {
                const float a = i * 0.22f;
                arc.push_back({m.x + s * 0.15f + std::cos(a) * rad, m.y + std::sin(a) * rad});
            }
            list.Polyline(arc, s * 0.13f, color);
        }
    } else {
        // The cross for the muted state takes the place of the waves, to the right of the body.
        list.Line({m.x + s * 0.25f, m.y - s * 0.35f}, {m.x + s * 0.85f, m.y + s * 0.35f}, s * 0.16f, color);
        list.Line({m.x + s * 0.25f, m.y + s * 0.35f}, {m.x + s * 0.85f, m.y - s * 0.35f}, s * 0.16f, color);
    }
}

// A star is not convex, so it is drawn as an inner pentagon plus one triangle for each tip.
void UiIcon::DrawStar(DrawList& list, Vec2 c, float r, Color color) {
    Vec2 inner[5];
    for (int i = 0; i < 5; ++i) {
        // Starting at a quarter turn puts the first tip straight up. The inner points lie 36
        // degrees past their tips, halfway to the next one.
        const float a = kPi / 2 + i * 2 * kPi / 5 + kPi / 5;
        inner[i] = {c.x + std::cos(a) * r * 0.42f, c.y + std::sin(a) * r * 0.42f};
    }
    list.ConvexPolygon(inner, color);
    for (int i = 0; i < 5; ++i) {
        const float a = kPi / 2 + i * 2 * kPi / 5;
        const Vec2 tip{c.x + std::cos(a) * r, c.y + std::sin(a) * r};
        // Tip i stands between inner points i - 1 and i. Adding 4 before the modulo avoids a
        // negative index: tip 0, at 90 degrees, uses points 4 and 0, at 54 and 126 degrees.
        const Vec2 tri[3] = {inner[(i + 4) % 5], tip, inner[i]};
        list.ConvexPolygon(tri, color);
    }
}

}  // namespace qe
