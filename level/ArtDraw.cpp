#include "level/ArtDraw.h"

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
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}
