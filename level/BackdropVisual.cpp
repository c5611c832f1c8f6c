#include "level/BackdropVisual.h"

#include <cmath>
#include <vector>

#include "engine/Time.h"
#include "engine/render/DrawList.h"
#include "level/ArtDraw.h"

namespace {
struct Palette {
    qe::Color skyTop, skyBottom, sun, far, mid, near, cloud;
};

Palette PaletteOf(int theme) {
    switch (theme) {
        case 1:
            return {qe::Color::FromBytes(94, 178, 220),  qe::Color::FromBytes(200, 236, 220),
                    qe::Color::FromBytes(255, 246, 200), qe::Color::FromBytes(120, 184, 170),
                    qe::Color::FromBytes(72, 148, 120),  qe::Color::FromBytes(46, 112, 88),
                    qe::Color::FromBytes(246, 252, 250)};
        case 2:
            return {qe::Color::FromBytes(92, 84, 170),   qe::Color::FromBytes(255, 176, 140),
                    qe::Color::FromBytes(255, 226, 150), qe::Color::FromBytes(170, 120, 170),
                    qe::Color::FromBytes(120, 86, 150),  qe::Color::FromBytes(80, 60, 120),
                    qe::Color::FromBytes(255, 214, 200)};
        default:
            return {qe::Color::FromBytes(86, 180, 255),
                    qe::Color::FromBytes(206, 240, 255),
                    qe::Color::FromBytes(255, 244, 180),
                    qe::Color::FromBytes(160, 214, 226),
                    qe::Color::FromBytes(120, 200, 150),
                    qe::Color::FromBytes(84, 172, 110),
                    qe::Color::White()};
    }
}

// A smooth, repeatable skyline: two sines of unrelated lengths.
float Skyline(float u, float wavelength, int seed) {
    const float s = static_cast<float>(seed);
    return 0.6f * std::sin(u * 2 * qe::kPi / wavelength + s) +
           0.4f * std::sin(u * 2 * qe::kPi / (wavelength * 0.47f) + s * 2.3f);
}
}  // namespace

qe::Color BackdropVisual::SkyTop(int theme) { return PaletteOf(theme).skyTop; }
qe::Color BackdropVisual::SkyBottom(int theme) { return PaletteOf(theme).skyBottom; }

void BackdropVisual::Draw(const qe::WorldDrawContext& context) {
    const Palette p = PaletteOf(theme);
    qe::DrawList& list = context.list;
    const qe::RectF view = context.visibleWorld;
    ArtDraw::VGradient(list, {view.x - 1, view.y - 1, view.w + 2, view.h + 2}, p.skyTop, p.skyBottom);
    // The sun hangs almost still, high on the right.
    const qe::Vec2 sun{view.x + view.w * 0.8f, view.y + view.h * 0.78f};
    list.Circle(sun, 2.2f, p.sun.WithAlpha(0.18f));
    list.Circle(sun, 1.5f, p.sun.WithAlpha(0.35f));
    list.Circle(sun, 1.0f, p.sun);
    DrawClouds(list, view);
    const float ground = area.HasSize() ? area.min.y : 0;
    const float horizon = view.y + view.h * 0.22f;
    DrawHills(list, view, 0.85f, std::max(horizon + 2.2f, ground + 6), 1.6f, 26, p.far, 1);
    DrawHills(list, view, 0.7f, std::max(horizon + 0.8f, ground + 4), 1.3f, 17, p.mid, 4);
    DrawTrees(list, view, 0.55f, std::max(horizon - 0.2f, ground + 3), ArtDraw::Shade(p.near, 0.92f));
    DrawHills(list, view, 0.5f, std::max(horizon - 0.6f, ground + 2.4f), 0.9f, 11, p.near, 7);
}

void BackdropVisual::DrawHills(qe::DrawList& list, const qe::RectF& view, float parallax, float base, float amplitude,
                               float wavelength, qe::Color color, int seed) const {
    // The layer moves by (1 - parallax) of the camera: a point u of the layer sits at u + camera x * parallax.
    const float camX = view.x + view.w * 0.5f, camY = view.y + view.h * 0.5f;
    const float shiftX = camX * parallax, shiftY = (camY - base) * parallax * 0.5f;
    const float step = 0.5f;
    const float bottom = view.y - 1;
    const qe::Color lit = ArtDraw::Shade(color, 1.06f);
    for (float x = std::floor(view.x / step) * step - step; x < view.Right() + step; x += step) {
        const float u0 = x - shiftX, u1 = x + step - shiftX;
        const float h0 = base + shiftY + amplitude * Skyline(u0, wavelength, seed);
        const float h1 = base + shiftY + amplitude * Skyline(u1, wavelength, seed);
        const qe::Vec2 quad[4] = {{x, bottom}, {x + step + 0.01f, bottom}, {x + step + 0.01f, h1}, {x, h0}};
        const qe::Color colors[4] = {ArtDraw::Shade(color, 0.9f), ArtDraw::Shade(color, 0.9f), lit, lit};
        list.ConvexPolygon(quad, colors, 0);
    }
}

void BackdropVisual::DrawTrees(qe::DrawList& list, const qe::RectF& view, float parallax, float base,
                               qe::Color color) const {
    const float camX = view.x + view.w * 0.5f, camY = view.y + view.h * 0.5f;
    const float shiftX = camX * parallax, shiftY = (camY - base) * parallax * 0.5f;
    const float spacing = 3.5f;
    for (float u = std::floor((view.x - shiftX) / spacing) * spacing - spacing; u < view.Right() - shiftX + spacing;
         u += spacing) {
        const int cell = static_cast<int>(std::floor(u / spacing));
        if (ArtDraw::Hash(cell, 3, 9) < 0.45f) continue;
        const float x = u + shiftX + ArtDraw::Hash(cell, 4, 9) * 1.5f;
        const float h = 1.6f + ArtDraw::Hash(cell, 5, 9) * 1.4f;
        const float y = base + shiftY + 0.3f;
        list.Rect({x - 0.08f, y - 0.5f, 0.16f, h * 0.7f}, ArtDraw::Shade(color, 0.8f));
        if (theme == 1) {
            // Forest: stacked pine tiers.
            for (int tier = 0; tier < 3; ++tier) {
                const float tierBase = y + h * (0.15f + tier * 0.28f),
                            width = (0.75f - tier * 0.18f) * (0.8f + 0.15f * h);
                ArtDraw::Quad(list, {x - width, tierBase}, {x + width, tierBase}, {x + 0.02f, tierBase + h * 0.42f},
                              {x - 0.02f, tierBase + h * 0.42f}, ArtDraw::Shade(color, 1.0f - tier * 0.04f));
            }
            continue;
        }
        list.Circle({x, y + h * 0.55f}, 0.42f + 0.1f * h, color);
        list.Circle({x - 0.3f, y + h * 0.4f}, 0.3f + 0.06f * h, color);
        list.Circle({x + 0.32f, y + h * 0.42f}, 0.3f + 0.06f * h, color);
    }
}

void BackdropVisual::DrawClouds(qe::DrawList& list, const qe::RectF& view) const {
    const Palette p = PaletteOf(theme);
    const float drift = static_cast<float>(qe::Time::RealNow()) * 0.25f;
    const float camX = view.x + view.w * 0.5f;
    const float shiftX = camX * 0.92f + drift;
    const float spacing = 9;
    for (float u = std::floor((view.x - shiftX) / spacing) * spacing - spacing; u < view.Right() - shiftX + spacing;
         u += spacing) {
        const int cell = static_cast<int>(std::floor(u / spacing));
        const float x = u + shiftX + ArtDraw::Hash(cell, 1, 2) * 4;
        const float y = view.y + view.h * (0.62f + 0.25f * ArtDraw::Hash(cell, 2, 2));
        const float s = 0.7f + 0.6f * ArtDraw::Hash(cell, 6, 2);
        const qe::Color shade = ArtDraw::Mix(p.cloud, p.skyTop, 0.25f);
        ArtDraw::Ellipse(list, {x, y - 0.12f * s}, {1.5f * s, 0.45f * s}, shade.WithAlpha(0.9f));
        list.Circle({x - 0.6f * s, y + 0.1f * s}, 0.55f * s, p.cloud);
        list.Circle({x + 0.1f * s, y + 0.35f * s}, 0.75f * s, p.cloud);
        list.Circle({x + 0.8f * s, y + 0.05f * s}, 0.5f * s, p.cloud);
        ArtDraw::Ellipse(list, {x, y}, {1.45f * s, 0.38f * s}, p.cloud);
    }
}
