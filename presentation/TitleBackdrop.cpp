/*
 * Paints the title scene back to front in world units, with y growing upwards. Draw puts the still
 * layers, sky to vignette, into one cached texture keyed by the camera's view, then paints stars,
 * clouds and the island over it from real time. The scatter comes from Hash on fixed indices, so a
 * repaint gives the same picture. Layers use either fixed world positions or fractions of the
 * visible rectangle, and each one counts on the later ones to cover its lower parts.
 */
#include "presentation/TitleBackdrop.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/World.h"
#include "engine/render/DrawList.h"

using qe::Color;
using qe::DrawList;
using qe::RectF;
using qe::Vec2;

namespace {

// Repeatable scatter for stars, trees and tufts.
float Hash(int i) {
    const float s = std::sin(static_cast<float>(i) * 12.9898f + 78.233f) * 43758.5453f;
    // Taking the floor rather than cutting off the decimals keeps negative values in range: -2.3
    // gives 0.7, not -0.3. Callers use separate index blocks for separate properties, such as 300,
    // 310 and 320 for a mountain's place, height and width.
    return s - std::floor(s);
}

// The channels are bytes from 0 to 255, but the alpha is a fraction from 0 to 1.
Color Rgb(int r, int g, int b, float a = 1) { return Color::FromBytes(r, g, b).WithAlpha(a); }

// The width is measured from the centre to one side, so 2.6 gives a base 5.2 wide. Two shoulders
// at 96% of the height blunt the summit, and the colour fades from there to the base corners.
void Peak(DrawList& list, float x, float baseY, float width, float height, Color top, Color bottom) {
    const Vec2 pts[5] = {{x - width, baseY},
                         {x - width * 0.12f, baseY + height * 0.96f},
                         {x, baseY + height},
                         {x + width * 0.12f, baseY + height * 0.96f},
                         {x + width, baseY}};
    const Color cols[5] = {bottom, top, top, top, bottom};
    list.ConvexPolygon(pts, cols, 1.2f);
}

// Each tier starts below the tip of the one before, so the three read as one tree. With h = 1 the
// tiers span 0 to 0.55, 0.22 to 0.72 and 0.44 to 0.89 above y, and the trunk reaches 0.12 below
// it.
void Pine(DrawList& list, float x, float y, float h, Color c) {
    for (int k = 0; k < 3; ++k) {
        const float w = h * (0.36f - k * 0.08f), base = y + h * 0.22f * k;
        const Vec2 tri[3] = {{x - w, base}, {x + w, base}, {x, base + h * (0.55f - k * 0.05f)}};
        list.ConvexPolygon(tri, c);
    }
    list.Rect({x - h * 0.04f, y - h * 0.12f, h * 0.08f, h * 0.14f}, c);
}

}  // namespace

void TitleBackdrop::Draw(const qe::WorldDrawContext& context) {
    DrawList& list = context.list;
    const RectF view = context.visibleWorld;
    const float t = static_cast<float>(GetWorld().Time().realTime);
    // The still layers are painted once and kept as a texture for as long as the camera stays put.
    const uint32_t version = 1 + static_cast<uint32_t>(std::lround(view.x * 64) * 31 + std::lround(view.y * 64) * 17 +
                                                       std::lround(context.pixelsPerUnit * 64));
    // The layers up to EndCached must not depend on t, since a time change does not alter the
    // version and would not call for a repaint. That is also why their sway is 0.
    list.BeginCached(reinterpret_cast<uintptr_t>(this), version,
                     {0, 0, view.w * context.pixelsPerUnit, view.h * context.pixelsPerUnit}, true);
    Sky(list, view);
    Mountains(list, view, 0);
    Castle(list, 0);
    Hills(list, view, 0);
    Ground(list, view, 0);
    Foliage(list, view, 0);
    Vignette(list, view);
    list.EndCached();
    // These come after the vignette, so its dark edges do not dim them.
    Twinkles(list, view, t);
    Clouds(list, view, t, context);
    // In a narrow view the island moves in from the right edge: with the edge at 7.2 it sits at
    // 5.2, and its turf, 1.62 to each side, keeps 0.38 clear.
    Island(list, std::min(6.4f, view.Right() - 2.0f), t);
}

void TitleBackdrop::Vignette(DrawList& list, RectF view) {
    // Darker screen edges pull the eye to the centre.
    const float band = view.h * 0.3f;
    // Bottom() is the largest y and so the upper edge on screen; this band darkens towards the
    // top, the next one towards the bottom.
    list.GradientRect({view.x, view.Bottom() - band, view.w, band}, Rgb(14, 6, 38, 0), Rgb(14, 6, 38, 0.45f));
    list.GradientRect({view.x, view.y, view.w, band}, Rgb(14, 6, 26, 0.4f), Rgb(14, 6, 26, 0));
}

void TitleBackdrop::Twinkles(DrawList& list, RectF view, float t) {
    for (int i = 0; i < 14; ++i) {
        const float x = view.x + Hash(i + 1200) * view.w, y = 3.9f + Hash(i + 1210) * 1.4f;
        // The pulse runs from 0 to 1 at each star's own speed and phase, so they do not blink
        // together. It drives both size and alpha, and a star is fully transparent at 0.
        const float a = 0.5f + 0.5f * std::sin(t * (1.5f + Hash(i + 1220) * 2) + i * 1.7f);
        const float r = 0.05f + 0.04f * a;
        const Vec2 v[4] = {{x, y + r * 2.2f}, {x + r * 0.4f, y}, {x, y - r * 2.2f}, {x - r * 0.4f, y}};
        const Vec2 h[4] = {{x - r * 2.2f, y}, {x, y - r * 0.4f}, {x + r * 2.2f, y}, {x, y + r * 0.4f}};
        list.ConvexPolygon(v, Color{1, 1, 0.9f, a * 0.9f});
        list.ConvexPolygon(h, Color{1, 1, 0.9f, a * 0.9f});
    }
}

void TitleBackdrop::Sky(DrawList& list, RectF view) {
    const float horizon = -0.6f;
    // RectF in world space: y is the bottom edge; GradientRect's "top" colour sits at r.y.
    list.GradientRect({view.x, horizon + 3.2f, view.w, view.Bottom() - horizon - 3.2f}, Rgb(255, 150, 130),
                      Rgb(64, 48, 138));
    // The bands meet at y = 2.6 in the same colour, and the extra 0.01 overlaps them so that no
    // seam shows.
    list.GradientRect({view.x, horizon, view.w, 3.2f + 0.01f}, Rgb(255, 214, 140), Rgb(255, 150, 130));
    list.Rect({view.x, view.y, view.w, horizon - view.y + 0.01f}, Rgb(255, 214, 140));
    for (int i = 0; i < 70; ++i) {
        const float x = view.x + Hash(i) * view.w, y = 2.2f + Hash(i + 100) * 3.4f;
        const float twinkle = 0.3f + 0.4f * Hash(i + 7);
        // The height factor fades stars into the bright lower sky: at y = 2.2 one keeps about 6%
        // of its alpha, at y = 3.7 half.
        list.Circle({x, y}, 0.018f + Hash(i + 50) * 0.03f, Color{1, 1, 0.92f, twinkle * (y - 2.0f) / 3.4f});
    }
    const Vec2 sun{1.2f, -0.5f};
    list.Circle(sun, 2.6f, Rgb(255, 236, 170, 0.10f), 40);
    list.Circle(sun, 1.8f, Rgb(255, 236, 170, 0.16f), 30);
    list.Circle(sun, 1.15f, Rgb(255, 244, 196, 0.95f), 3);
}

// The far summits lie between y = 1.4 and 3.4 and the nearer, darker row between 0 and 1.4, so the
// front row does not hide the tips behind it. The closing gradient lays haze over the feet of
// both.
void TitleBackdrop::Mountains(DrawList& list, RectF view, float sway) {
    for (int i = 0; i < 9; ++i) {
        const float x = -14.0f + i * 3.6f + Hash(i + 300) * 1.2f + sway;
        const float h = 2.6f + Hash(i + 310) * 2.0f;
        Peak(list, x, -1.2f, 2.6f + Hash(i + 320) * 1.2f, h, Rgb(150, 104, 170), Rgb(196, 128, 150));
    }
    for (int i = 0; i < 10; ++i) {
        const float x = -15.0f + i * 3.3f + Hash(i + 400) * 1.5f + sway * 1.5f;
        Peak(list, x, -1.6f, 2.2f + Hash(i + 410), 1.6f + Hash(i + 420) * 1.4f, Rgb(112, 80, 150), Rgb(150, 96, 140));
    }
    list.GradientRect({view.x, -3.2f, view.w, 2.2f}, Rgb(214, 140, 140, 0.55f), Rgb(214, 140, 140, 0.0f));
}

void TitleBackdrop::Castle(DrawList& list, float sway) {
    const float x = -5.6f + sway * 1.5f, y = -0.2f;
    const Color wall = Rgb(86, 58, 122), roof = Rgb(70, 44, 104), glow = Rgb(255, 214, 120);
    list.Rect({x - 0.9f, y, 1.8f, 0.9f}, wall);
    for (int k = 0; k < 3; ++k) {
        const float tx = x - 0.9f + k * 0.9f, th = k == 1 ? 1.7f : 1.25f;
        list.Rect({tx - 0.2f, y, 0.4f, th}, wall);
        const Vec2 cone[3] = {{tx - 0.3f, y + th}, {tx + 0.3f, y + th}, {tx, y + th + 0.6f}};
        list.ConvexPolygon(cone, roof);
        list.Circle({tx, y + th - 0.35f}, 0.06f, glow);
    }
    // The pennant hangs from the tip of the middle roof: wall 1.7 plus cone 0.6 gives 2.3.
    // Changing either height means moving the flag too.
    const Vec2 flag[3] = {{x, y + 2.3f}, {x + 0.35f, y + 2.18f}, {x, y + 2.06f}};
    list.Line({x, y + 2.3f}, {x, y + 1.9f}, 0.03f, roof);
    list.ConvexPolygon(flag, Rgb(255, 120, 90));
}

// The hills are large circles centred far down, so only their caps rise above the ground: the back
// row crests between -1.6 and -0.4, the front row between -2.6 and -1.6. The pines are painted
// between the two rows, so the front hills can cover their trunks.
void TitleBackdrop::Hills(DrawList& list, RectF view, float sway) {
    for (int i = 0; i < 8; ++i) {
        const float x = -15.0f + i * 4.2f + Hash(i + 500) * 1.5f + sway;
        list.Circle({x, -6.2f}, 4.6f + Hash(i + 510) * 1.2f, Rgb(88, 150, 120), 1.5f);
    }
    for (int i = 0; i < 26; ++i) {
        const float x = view.x + Hash(i + 600) * view.w + sway;
        const float h = 0.55f + Hash(i + 610) * 0.5f;
        Pine(list, x, -2.3f + Hash(i + 620) * 0.5f, h, Rgb(52, 104, 92));
    }
    for (int i = 0; i < 8; ++i) {
        const float x = -16.0f + i * 4.4f + Hash(i + 700) * 1.2f + sway * 1.6f;
        list.Circle({x, -7.4f}, 4.8f + Hash(i + 710), Rgb(64, 132, 84), 1.5f);
    }
}

void TitleBackdrop::Clouds(DrawList& list, RectF view, float t, const qe::WorldDrawContext& context) {
    for (int i = 0; i < 6; ++i) {
        const float span = view.w + 8;
        // The path is 8 units wider than the view, 4 on each side. The widest cloud reaches about
        // 2 units from its centre, so the jump back to the left happens out of sight.
        float x = std::fmod(Hash(i + 800) * span + t * (0.12f + Hash(i + 810) * 0.12f), span);
        x = view.x - 4 + x;
        const float y = 1.6f + Hash(i + 820) * 2.6f, s = 0.6f + Hash(i + 830) * 0.6f;
        const Color shade = Rgb(255, 214, 222, 0.55f), body = Rgb(255, 242, 240, 0.9f);
        // Each cloud is kept as a texture that drifts; only its position changes from frame to frame.
        const Vec2 lo = context.worldToPixels.Apply({x - 1.8f * s, y + 1.2f * s});
        const float ppu = context.pixelsPerUnit;
        const uint32_t look = 1 + static_cast<uint32_t>(std::lround(ppu * 64));
        // The keys this + 1 to this + 6 fall inside this object, apart from the still layers' key.
        // The rectangle must hold the whole cloud: it reaches 1.2 s above y, and the highest puff
        // tops out at 1.1 s.
        list.BeginCached(reinterpret_cast<uintptr_t>(this) + 1 + i, look, {lo.x, lo.y, 3.6f * s * ppu, 1.8f * s * ppu});
        list.RoundedRect({x - 1.6f * s, y - 0.35f * s - 0.08f, 3.2f * s, 0.7f * s}, 0.35f * s, shade);
        list.Circle({x - 0.7f * s, y + 0.1f * s}, 0.55f * s, body);
        list.Circle({x + 0.2f * s, y + 0.35f * s}, 0.75f * s, body);
        list.Circle({x + 0.95f * s, y + 0.05f * s}, 0.5f * s, body);
        list.RoundedRect({x - 1.6f * s, y - 0.35f * s, 3.2f * s, 0.7f * s}, 0.35f * s, body);
        list.EndCached();
    }
}

void TitleBackdrop::Island(DrawList& list, float x, float t) {
    const float bob = std::sin(t * 1.1f) * 0.12f;
    const float y = -0.9f + bob;
    const Vec2 rock[6] = {{x - 1.5f, y},        {x + 1.5f, y},         {x + 1.1f, y - 0.5f},
                          {x + 0.4f, y - 1.2f}, {x - 0.2f, y - 1.35f}, {x - 1.0f, y - 0.6f}};
    const Color rockCols[6] = {Rgb(150, 98, 70), Rgb(150, 98, 70), Rgb(112, 70, 52),
                               Rgb(92, 56, 44),  Rgb(92, 56, 44),  Rgb(112, 70, 52)};
    list.ConvexPolygon(rock, rockCols);
    list.RoundedRect({x - 1.62f, y - 0.08f, 3.24f, 0.34f}, 0.17f, Rgb(96, 200, 90), Rgb(150, 236, 120));
    for (int k = 0; k < 3; ++k) {
        const float cx = x - 0.8f + k * 0.8f, cy = y + 0.75f + std::sin(t * 3 + k) * 0.08f;
        // A spinning coin is an ellipse whose width follows the cosine of its turn.
        const float squash = std::max(0.12f, std::fabs(std::cos(t * 2.2f + k)));
        list.Circle({cx, cy}, 0.3f, Rgb(255, 245, 200, 0.22f), 10);
        // Both outlines are built around the origin, so the squash narrows them about the coin's
        // own centre before they are moved into place.
        auto rim = DrawList::CirclePoints({0, 0}, 0.21f, 24), face = DrawList::CirclePoints({0, 0}, 0.15f, 24);
        for (auto& p : rim) p = {cx + p.x * squash, cy + p.y};
        for (auto& p : face) p = {cx + p.x * squash, cy + p.y};
        list.ConvexPolygon(rim, Rgb(214, 130, 20));
        list.ConvexPolygon(face, Rgb(255, 214, 70));
    }
}

void TitleBackdrop::Ground(DrawList& list, RectF view, float sway) {
    const float top = -3.3f;
    list.GradientRect({view.x, view.y, view.w, top - view.y}, Rgb(74, 44, 30), Rgb(124, 78, 46));
    // A row of stone blocks under the turf, like the levels' ground tiles.
    for (float bx = std::floor(view.x) - 1; bx < view.Right() + 1; bx += 1.0f) {
        const float x = bx + sway * 0.0f;
        list.RoundedRect({x + 0.05f, top - 1.05f, 0.9f, 0.62f}, 0.12f, Rgb(96, 60, 40), Rgb(138, 92, 58));
        list.RoundedRect({x + 0.55f, top - 1.85f, 0.9f, 0.62f}, 0.12f, Rgb(84, 52, 36), Rgb(120, 78, 50));
    }
    // One extra unit on each side keeps the rounded ends of the turf off screen.
    list.RoundedRect({view.x - 1, top - 0.38f, view.w + 2, 0.62f}, 0.3f, Rgb(56, 160, 72), Rgb(118, 214, 96));
    for (int i = 0; i < 60; ++i) {
        const float x = view.x + Hash(i + 900) * view.w;
        const Vec2 blade[3] = {
            {x - 0.07f, top + 0.15f}, {x + 0.07f, top + 0.15f}, {x + sway * 0.1f, top + 0.38f + Hash(i) * 0.2f}};
        list.ConvexPolygon(blade, Rgb(140, 226, 110));
    }
}

void TitleBackdrop::Foliage(DrawList& list, RectF view, float sway) {
    // Dark bushes close to the viewer frame the scene at both edges.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? view.x + 0.6f : view.Right() - 0.6f;
        const float dir = side == 0 ? 1.0f : -1.0f;
        for (int k = 0; k < 4; ++k) {
            // Bushes shrink from 1.3 to 0.7 as they step inwards, the last reaching 4 units in
            // from the edge.
            const float r = 1.3f - k * 0.2f;
            list.Circle({x + dir * k * 0.9f + sway * 0.3f, view.y + 0.9f + (k % 2) * 0.5f}, r, Rgb(26, 70, 52), 2);
        }
    }
    for (int i = 0; i < 12; ++i) {
        const float x = view.x + Hash(i + 1000) * view.w, y = -3.0f + Hash(i + 1010) * 0.15f;
        const Color petal = i % 2 ? Rgb(255, 236, 120) : Rgb(255, 140, 170);
        for (int p = 0; p < 5; ++p) {
            const float a = p * 2 * qe::kPi / 5 + sway;
            list.Circle({x + std::cos(a) * 0.07f, y + std::sin(a) * 0.07f}, 0.055f, petal);
        }
        list.Circle({x, y}, 0.045f, Rgb(255, 200, 80));
    }
}
