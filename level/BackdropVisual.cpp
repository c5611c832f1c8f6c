#include "level/BackdropVisual.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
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

// A layer that slides at its own speed, drawn in its own space: x along the layer (a point u of it shows
// at world x = u + camera x * parallax), y up from the layer's line, placed on whole pixels.
struct BackdropVisual::Layer {
    qe::Affine2D toPixels;  // layer space -> window pixels
    float ppu = 1;
    float originX = 0, originY = 0;  // pixel of the layer's (0, 0)
};

BackdropVisual::Layer BackdropVisual::LayerAt(const qe::WorldDrawContext& context, float parallax, float line) {
    const qe::Affine2D& m = context.worldToPixels;
    const float ppu = context.pixelsPerUnit;
    const float camX = context.visibleWorld.x + context.visibleWorld.w * 0.5f;
    Layer layer;
    layer.ppu = ppu;
    layer.originX = std::round(m.a * camX * parallax + m.tx);
    layer.originY = std::round(m.d * line + m.ty);
    layer.toPixels = qe::Affine2D{ppu, 0, 0, -ppu, layer.originX, layer.originY};
    return layer;
}

void BackdropVisual::Draw(const qe::WorldDrawContext& context) {
    const Palette p = PaletteOf(theme);
    qe::DrawList& list = context.list;
    const qe::RectF view = context.visibleWorld;
    const qe::Vec2 screen = context.graphics.Viewport();
    const float ppu = context.pixelsPerUnit;
    // Sky and sun stand still on the screen: one kept image, copied whole every frame.
    list.BeginCached(
        ArtDraw::LayerKey(this, 0),
        ArtDraw::LayerVersion(ppu, static_cast<uint32_t>(theme) * 7919u + static_cast<uint32_t>(screen.x) * 31u +
                                       static_cast<uint32_t>(screen.y)),
        {0, 0, screen.x, screen.y}, /*opaque=*/true);
    // In window pixels, on whole pixels: the image is the same whenever it is painted again.
    list.PushTransform(context.worldToPixels.Inverse());
    list.GradientRect({-ppu, -ppu, screen.x + 2 * ppu, screen.y + 2 * ppu}, p.skyTop, p.skyBottom);
    // The sun hangs still, high on the right.
    const qe::Vec2 sun{std::round(screen.x * 0.8f), std::round(screen.y * 0.22f)};
    list.Circle(sun, 2.2f * ppu, p.sun.WithAlpha(0.18f));
    list.Circle(sun, 1.5f * ppu, p.sun.WithAlpha(0.35f));
    list.Circle(sun, 1.0f * ppu, p.sun);
    list.PopTransform();
    list.EndCached();
    DrawClouds(context);
    const float ground = area.HasSize() ? area.min.y : 0;
    const float horizon = view.y + view.h * 0.22f;
    const Hills far{0.85f, std::max(horizon + 2.2f, ground + 6), 1.6f, 26, p.far, 1};
    const Hills mid{0.7f, std::max(horizon + 0.8f, ground + 4), 1.3f, 17, p.mid, 4};
    const Hills near{0.5f, std::max(horizon - 0.6f, ground + 2.4f), 0.9f, 11, p.near, 7};
    const auto layerOf = [&](const Hills& h) {
        return LayerAt(context, h.parallax, HillLine(view, h.parallax, h.base));
    };
    const Layer farLayer = layerOf(far), midLayer = layerOf(mid), nearLayer = layerOf(near);
    // Below its strip a layer is solid: what lies under a nearer layer there is never drawn, which saves
    // most of the screen's overdraw.
    const auto solidFrom = [](const Layer& l, const Hills& h) { return l.originY + std::ceil(l.ppu * h.amplitude); };
    DrawHills(context, farLayer, far, std::min(solidFrom(midLayer, mid), solidFrom(nearLayer, near)));
    DrawHills(context, midLayer, mid, solidFrom(nearLayer, near));
    const float treeBase = std::max(horizon - 0.2f, ground + 3);
    DrawTrees(context, LayerAt(context, 0.55f, HillLine(view, 0.55f, treeBase)), ArtDraw::Shade(p.near, 0.92f));
    DrawHills(context, nearLayer, near, screen.y);
}

float BackdropVisual::HillLine(const qe::RectF& view, float parallax, float base) {
    const float camY = view.y + view.h * 0.5f;
    return base + (camY - base) * parallax * 0.5f;
}

template <class DrawStrip>
void BackdropVisual::DrawStrips(const qe::WorldDrawContext& context, const Layer& layer, uint64_t id, float up,
                                float down, uint32_t look, DrawStrip&& drawStrip) const {
    qe::DrawList& list = context.list;
    const float screenW = context.graphics.Viewport().x;
    const float top = layer.originY - std::ceil(up * layer.ppu), bottom = layer.originY + std::ceil(down * layer.ppu);
    const int first = static_cast<int>(std::floor(-layer.originX / kStripPixels));
    const int last = static_cast<int>(std::floor((screenW - 1 - layer.originX) / kStripPixels));
    const uint32_t version = ArtDraw::LayerVersion(layer.ppu, look);
    list.PushTransform(context.worldToPixels.Inverse() * layer.toPixels);
    for (int k = first; k <= last; ++k) {
        const float left = layer.originX + static_cast<float>(k) * kStripPixels;
        list.BeginCached(ArtDraw::LayerKey(this, id << 32 ^ static_cast<uint32_t>(k)), version,
                         {left, top, kStripPixels, bottom - top});
        const float u0 = static_cast<float>(k) * kStripPixels / layer.ppu, u1 = u0 + kStripPixels / layer.ppu;
        list.PushClip({u0, -down - 1, u1 - u0, up + down + 2});
        drawStrip(u0, u1);
        list.PopClip();
        list.EndCached();
    }
    list.PopTransform();
}

void BackdropVisual::DrawHills(const qe::WorldDrawContext& context, const Layer& layer, const Hills& hills,
                               float coveredFrom) const {
    // The shade depends on height alone (lit at the highest crest, darker below), so below the band the
    // skyline wanders in every row is one colour and fills as a plain span; the band itself is kept in
    // strips that are drawn once as they come into view.
    const float amp = hills.amplitude, span = 2 * amp + 4, step = 0.5f;
    const float low = -std::ceil(amp * layer.ppu) / layer.ppu;  // the strip's bottom, on a whole pixel
    const qe::Color lit = ArtDraw::Shade(hills.color, 1.06f), dark = ArtDraw::Shade(hills.color, 0.9f);
    const auto shade = [&](float h) { return ArtDraw::Mix(lit, dark, std::clamp((amp - h) / span, 0.0f, 1.0f)); };
    const qe::Color lowColor = shade(low);
    qe::DrawList& list = context.list;
    const uint32_t look = static_cast<uint32_t>(theme) * 131u + static_cast<uint32_t>(hills.seed);
    DrawStrips(context, layer, static_cast<uint64_t>(hills.seed), amp, -low, look, [&](float u0, float u1) {
        for (float u = std::floor(u0 / step) * step - step; u < u1 + step; u += step) {
            const float h0 = amp * Skyline(u, hills.wavelength, hills.seed);
            const float h1 = amp * Skyline(u + step, hills.wavelength, hills.seed);
            const qe::Vec2 quad[4] = {{u, low}, {u + step + 0.01f, low}, {u + step + 0.01f, h1}, {u, h0}};
            const qe::Color colors[4] = {lowColor, lowColor, shade(h1), shade(h0)};
            list.ConvexPolygon(quad, colors, 0);
        }
    });
    // Under the strips, in window pixels: the fading part, then the plain dark to where it is covered.
    const float screenW = context.graphics.Viewport().x;
    const float from = layer.originY - low * layer.ppu, fade = layer.originY + (span - amp) * layer.ppu;
    const float to = std::min(coveredFrom, context.graphics.Viewport().y);
    if (to <= from) return;
    list.PushTransform(context.worldToPixels.Inverse());
    if (fade > from) list.GradientRect({0, from, screenW, std::min(fade, to) - from}, lowColor, shade(amp - span));
    if (to > fade) list.Rect({0, std::max(fade, from), screenW, to - std::max(fade, from)}, dark);
    list.PopTransform();
}

void BackdropVisual::DrawTrees(const qe::WorldDrawContext& context, const Layer& layer, qe::Color color) const {
    qe::DrawList& list = context.list;
    const float spacing = 3.5f;
    const uint32_t look = static_cast<uint32_t>(theme) * 131u + 99u;
    DrawStrips(context, layer, 99, 4.4f, 0.4f, look, [&](float u0, float u1) {
        // Trees reach up to three units beside their cell: the neighbours' are drawn too, clipped.
        for (float u = std::floor(u0 / spacing) * spacing - spacing; u < u1 + spacing; u += spacing) {
            const int cell = static_cast<int>(std::floor(u / spacing + 0.5f));
            if (ArtDraw::Hash(cell, 3, 9) < 0.45f) continue;
            const float x = static_cast<float>(cell) * spacing + ArtDraw::Hash(cell, 4, 9) * 1.5f;
            const float h = 1.6f + ArtDraw::Hash(cell, 5, 9) * 1.4f;
            const float y = 0.3f;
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
    });
}

void BackdropVisual::DrawClouds(const qe::WorldDrawContext& context) const {
    const Palette p = PaletteOf(theme);
    qe::DrawList& list = context.list;
    const qe::RectF view = context.visibleWorld;
    const float drift = static_cast<float>(qe::Time::RealNow()) * 0.25f;
    const float camX = view.x + view.w * 0.5f;
    const float shiftX = camX * 0.92f + drift;
    const float spacing = 9;
    const uint32_t version = ArtDraw::LayerVersion(context.pixelsPerUnit, static_cast<uint32_t>(theme) + 1000u);
    for (float u = std::floor((view.x - shiftX) / spacing) * spacing - spacing; u < view.Right() - shiftX + spacing;
         u += spacing) {
        const int cell = static_cast<int>(std::floor(u / spacing + 0.5f));
        const float x = u + shiftX + ArtDraw::Hash(cell, 1, 2) * 4;
        const float y = view.y + view.h * (0.62f + 0.25f * ArtDraw::Hash(cell, 2, 2));
        const float s = 0.7f + 0.6f * ArtDraw::Hash(cell, 6, 2);
        // Each cloud is kept as an image that drifts along with it, a whole pixel at a time.
        const qe::Vec2 at = context.worldToPixels.Apply({x, y});
        const float ox = std::round(at.x), oy = std::round(at.y), ppu = context.pixelsPerUnit;
        list.BeginCached(ArtDraw::LayerKey(this, 0x1000000ull + static_cast<uint32_t>(cell)), version,
                         {ox - std::ceil(1.6f * s * ppu) - 2, oy - std::ceil(1.2f * s * ppu) - 2,
                          2 * std::ceil(1.6f * s * ppu) + 4, std::ceil(1.9f * s * ppu) + 4});
        list.PushTransform(context.worldToPixels.Inverse() * qe::Affine2D{ppu, 0, 0, -ppu, ox, oy});
        const qe::Color shade = ArtDraw::Mix(p.cloud, p.skyTop, 0.25f);
        ArtDraw::Ellipse(list, {0, -0.12f * s}, {1.5f * s, 0.45f * s}, shade.WithAlpha(0.9f));
        list.Circle({-0.6f * s, 0.1f * s}, 0.55f * s, p.cloud);
        list.Circle({0.1f * s, 0.35f * s}, 0.75f * s, p.cloud);
        list.Circle({0.8f * s, 0.05f * s}, 0.5f * s, p.cloud);
        ArtDraw::Ellipse(list, {0, 0}, {1.45f * s, 0.38f * s}, p.cloud);
        list.PopTransform();
        list.EndCached();
    }
}
