/*
 * Builds the level art's simple shapes out of gradient rectangles and convex polygons, and
 * supplies the colour, noise and cache-key arithmetic around them. The functions keep no state, so
 * equal arguments give equal results and art rebuilt each frame does not flicker. Disc picks its
 * number of sides through PixelScale, so it depends on the transform current on the list.
 */
#include "level/ArtDraw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <vector>

#include "engine/render/DrawList.h"

void ArtDraw::VGradient(qe::DrawList& list, qe::RectF r, qe::Color high, qe::Color low) {
    // In world space the rectangle's y is its bottom edge.
    list.GradientRect(r, low, high);
}

void ArtDraw::Ellipse(qe::DrawList& list, qe::Vec2 center, qe::Vec2 radii, qe::Color c, int segments) {
    std::vector<qe::Vec2> points;
    points.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * qe::kPi * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({center.x + std::cos(a) * radii.x, center.y + std::sin(a) * radii.y});
    }
    list.ConvexPolygon(points, c);
}

float ArtDraw::PixelScale(const qe::DrawList& list) {
    const qe::Affine2D& m = list.CurrentTransform();
    // The root of the determinant's size is the mean scale of both axes; fabs is needed because a
    // y flip makes the determinant negative.
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

void ArtDraw::Disc(qe::DrawList& list, qe::Vec2 center, float radius, qe::Color c, float feather) {
    const float px = radius * PixelScale(list);
    // A radius of 100 pixels gives 30 sides; the upper limit of 48 is also the size of the array
    // below.
    const int segments = std::clamp(static_cast<int>(px * 0.3f), 10, 48);
    qe::Vec2 points[48];
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * qe::kPi * static_cast<float>(i) / static_cast<float>(segments);
        points[i] = {center.x + std::cos(a) * radius, center.y + std::sin(a) * radius};
    }
    list.ConvexPolygon(std::span<const qe::Vec2>(points, static_cast<size_t>(segments)), c, feather);
}

void ArtDraw::Quad(qe::DrawList& list, qe::Vec2 a, qe::Vec2 b, qe::Vec2 c, qe::Vec2 d, qe::Color color) {
    const qe::Vec2 points[4] = {a, b, c, d};
    list.ConvexPolygon(points, color);
}

qe::Color ArtDraw::Shade(qe::Color c, float factor) {
    return {qe::Clamp01(c.r * factor), qe::Clamp01(c.g * factor), qe::Clamp01(c.b * factor), c.a};
}

qe::Color ArtDraw::Mix(qe::Color a, qe::Color b, float t) { return qe::Lerp(a, b, t); }

float ArtDraw::Hash(int x, int y, int salt) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so the largest result stays below 1.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

uint64_t ArtDraw::LayerKey(const void* owner, uint64_t part) {
    // Mixed so that parts of different owners never meet, nor the plain object keys other layers use.
    uint64_t z = reinterpret_cast<uintptr_t>(owner) ^ (part + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t ArtDraw::LayerVersion(float pixelsPerUnit, uint32_t revision) {
    uint32_t bits = 0;
    std::memcpy(&bits, &pixelsPerUnit, sizeof bits);
    // Setting the lowest bit keeps the version from ever being 0.
    return (bits ^ (revision * 2654435761u)) | 1u;
}
