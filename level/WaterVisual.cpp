/*
 * Paints a box of water from back to front: the body, a wavy band with a bright crest line, then
 * blinking glints. Nothing is stored between calls; wave heights and glints follow from world x
 * and the clock, so neighbouring strips join and the pattern stays in place when the camera
 * scrolls.
 */
#include "level/WaterVisual.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/DrawList.h"
#include "level/ArtDraw.h"

namespace {
struct WaterColors {
    qe::Color surface, deep, foam;
};

// Woods and Forest share one set, and a theme without a case gets the default blue.
WaterColors ColorsOf(LevelTheme theme) {
    switch (theme) {
        case LevelTheme::Cave:
            return {qe::Color::FromBytes(70, 200, 200), qe::Color::FromBytes(20, 60, 90),
                    qe::Color::FromBytes(190, 255, 240)};
        case LevelTheme::Night:
            return {qe::Color::FromBytes(70, 120, 200), qe::Color::FromBytes(16, 28, 70),
                    qe::Color::FromBytes(200, 220, 255)};
        case LevelTheme::Dusk:
            return {qe::Color::FromBytes(120, 130, 210), qe::Color::FromBytes(40, 40, 110),
                    qe::Color::FromBytes(255, 220, 210)};
        case LevelTheme::Woods:
        case LevelTheme::Forest:
            return {qe::Color::FromBytes(70, 190, 200), qe::Color::FromBytes(20, 80, 100),
                    qe::Color::FromBytes(220, 255, 250)};
        default:
            return {qe::Color::FromBytes(80, 190, 240), qe::Color::FromBytes(24, 84, 150),
                    qe::Color::FromBytes(235, 250, 255)};
    }
}
}  // namespace

void WaterVisual::Draw(const qe::WorldDrawContext& context) {
    const qe::Vec2 foot = GetTransform().Position().XY();
    const float left = foot.x - size.x * 0.5f, right = foot.x + size.x * 0.5f, top = foot.y + size.y;
    const qe::RectF view = context.visibleWorld;
    // World y grows upward, so view.y is the lower edge of the view and Bottom() the upper one.
    if (right < view.x || left > view.Right() || top < view.y || foot.y > view.Bottom()) return;
    qe::DrawList& list = context.list;
    const WaterColors c = ColorsOf(theme);
    const float t = static_cast<float>(qe::Time::Now());
    // Only what is on screen: a wide lake costs no more than the part in view.
    const float x0 = std::max(left, view.x - 1), x1 = std::min(right, view.Right() + 1);
    // The bottom is cut to the view like the sides, but the top is not, because the gradient,
    // waves and glints are measured from it.
    const float bottom = std::max(foot.y, view.y - 1);
    // The body: see-through near the top, so the bank shows through, and nearly opaque in the depth.
    const float depth = std::min(top - bottom, 2.5f);
    // The gradient is at most 2.5 deep and a flat fill in its last colour continues below. With
    // top 4 and bottom 0 the gradient covers 1.5 to 4 and the fill 0 to 1.5.
    ArtDraw::VGradient(list, {x0, top - depth, x1 - x0, depth}, c.surface.WithAlpha(0.62f), c.deep.WithAlpha(0.92f));
    if (top - depth > bottom) list.Rect({x0, bottom, x1 - x0, top - depth - bottom}, c.deep.WithAlpha(0.92f));
    // The surface: a band of small waves running along, a lit crest line and slow glints.
    constexpr float kStep = 0.25f;
    // Strips start on multiples of 0.25 in world space, so their corners do not slide along the
    // wave while scrolling. For x0 = 3.1 the first starts at 3.0 and xa cuts it to 3.1.
    const float s0 = std::floor(x0 / kStep) * kStep;
    for (float x = s0; x < x1; x += kStep) {
        const float xa = std::max(x, x0), xb = std::min(x + kStep, x1);
        // Two sines run in opposite directions. Together they stay within 0.1 of top, so the crest
        // cannot dip under the band's lower edge at top - 0.16.
        const auto wave = [&](float u) {
            return 0.06f * std::sin(u * 2.6f + t * 2.2f) + 0.04f * std::sin(u * 5.1f - t * 1.7f);
        };
        const float ya = top + wave(xa), yb = top + wave(xb);
        const qe::Vec2 band[4] = {{xa, top - 0.16f}, {xb, top - 0.16f}, {xb, yb}, {xa, ya}};
        const qe::Color bandColors[4] = {c.surface.WithAlpha(0.55f), c.surface.WithAlpha(0.55f),
                                         ArtDraw::Mix(c.surface, c.foam, 0.35f),
                                         ArtDraw::Mix(c.surface, c.foam, 0.35f)};
        list.ConvexPolygon(band, bandColors, 0);
        list.Line({xa, ya - 0.01f}, {xb, yb - 0.01f}, 0.05f, c.foam.WithAlpha(0.85f));
    }
    // Glints sit at places fixed along the water and blink in turn.
    for (float x = std::floor(x0) + 0.5f; x < x1; x += 1.0f) {
        // The cell is the only input to the hash that varies along the water, so a glint keeps its
        // phase, offset and depth from frame to frame.
        const int cell = static_cast<int>(std::floor(x));
        const float phase = ArtDraw::Hash(cell, 1, 17) * 6.28f;
        const float on = std::sin(t * 1.6f + phase);
        // Each glint is lit for less than half of its cycle. Its half-width grows from 0.12 at the
        // threshold to 0.246 at full brightness.
        if (on < 0.3f) continue;
        const float gx = x + (ArtDraw::Hash(cell, 2, 17) - 0.5f) * 0.6f;
        const float gy = top - 0.3f - 0.5f * ArtDraw::Hash(cell, 3, 17);
        // In shallow water a glint that would land under the bottom is dropped.
        if (gy < bottom) continue;
        const float w = 0.12f + 0.18f * (on - 0.3f);
        list.RoundedRect({gx - w, gy - 0.025f, 2 * w, 0.05f}, 0.025f, c.foam.WithAlpha(0.7f * on));
    }
}
