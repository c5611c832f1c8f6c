#pragma once
#include <cstdint>
#include <span>

#include "engine/Math.h"
#include "engine/render/RectF.h"

namespace qe {
class DrawList;
}

// Small drawing helpers for the level art, in world units (y up).
class ArtDraw final {
public:
    // A rectangle whose colour runs from `high` at its top edge to `low` at its bottom edge.
    static void VGradient(qe::DrawList& list, qe::RectF r, qe::Color high, qe::Color low);
    static void Ellipse(qe::DrawList& list, qe::Vec2 center, qe::Vec2 radii, qe::Color c, int segments = 18);
    // A circle with only as many sides as it needs to look round at its size on screen (about one per
    // three pixels of radius): kept art is built again every frame, so its corners count.
    // How many window pixels one unit of the list's current space spans.
    static float PixelScale(const qe::DrawList& list);
    static void Disc(qe::DrawList& list, qe::Vec2 center, float radius, qe::Color c, float feather = 1.0f);
    static void Quad(qe::DrawList& list, qe::Vec2 a, qe::Vec2 b, qe::Vec2 c, qe::Vec2 d, qe::Color color);
    static qe::Color Shade(qe::Color c, float factor);
    static qe::Color Mix(qe::Color a, qe::Color b, float t);
    // Deterministic noise in [0, 1) for a cell, so decorations stay put frame to frame.
    static float Hash(int x, int y, int salt = 0);
    // Key of a kept layer (a terrain chunk, a parallax strip) that belongs to `owner`, one per part.
    static uint64_t LayerKey(const void* owner, uint64_t part);
    // Version of a kept layer drawn at this scale: a new zoom or window height draws it again.
    static uint32_t LayerVersion(float pixelsPerUnit, uint32_t revision = 0);
    static qe::Color Tinted(qe::Color c, qe::Color tint) {
        return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    }
};
