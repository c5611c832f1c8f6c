/*
 * Holds an RGBA byte image with pixel access, blending and copying. Colours are floats outside and
 * rounded bytes inside, with alpha kept separate from the colour channels.
 */
#include "engine/render/PixelImage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace qe {
namespace {
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }
}  // namespace

// The buffer starts as zeros, so a clear fill is already done.
PixelImage::PixelImage(int w, int h, Color fill) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {
    if (fill == Color::Clear()) return;
    const uint8_t bytes[4] = {Byte(fill.r), Byte(fill.g), Byte(fill.b), Byte(fill.a)};
    for (size_t i = 0; i < rgba.size(); i += 4)
        std::copy(bytes, bytes + 4, rgba.begin() + static_cast<std::ptrdiff_t>(i));
}

Color PixelImage::Get(int x, int y) const {
    const uint8_t* p = At(x, y);
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void PixelImage::Set(int x, int y, Color c) {
    uint8_t* p = At(x, y);
    p[0] = Byte(c.r);
    p[1] = Byte(c.g);
    p[2] = Byte(c.b);
    p[3] = Byte(c.a);
}

// Source-over blending; pixels outside the image are ignored. Dividing by the resulting alpha
// keeps the colour unmultiplied: half-transparent white over opaque black gives alpha 1 and grey
// 0.5, while over an empty pixel it stays white at alpha 0.5.
void PixelImage::Blend(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height || c.a <= 0) return;
    const Color d = Get(x, y);
    const float a = c.a + d.a * (1 - c.a);
    if (a <= 0) return;
    auto mix = [&](float s, float t) { return (s * c.a + t * d.a * (1 - c.a)) / a; };
    Set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), a});
}

// Replaces pixels, alpha included, instead of blending, and clips at the borders: at x = -2 the
// first two source columns are dropped.
void PixelImage::Blit(const PixelImage& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= height) continue;
        for (int sx = 0; sx < src.width; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= width) continue;
            const uint8_t* s = src.At(sx, sy);
            uint8_t* d = At(tx, ty);
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            d[3] = s[3];
        }
    }
}

}  // namespace qe
