/*
 * Builds rimmed glyphs from another face's finished glyphs. Render fetches the plain glyph, reads
 * its alpha from the glyph page, measures each pixel's distance to the solid part and turns that
 * into a new alpha.
 */
#include "engine/render/OutlineFace.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qe {

// The base gets the grown size, so its first page suits the larger images, while line metrics stay
// those of the plain face.
OutlineFace::OutlineFace(TextureBank& textures, FontFace& plain, int outline)
    : FontFace(textures, plain.PixelSize() + 2 * outline), _bank(textures), _plain(plain), _outline(outline) {
    SetMetrics(plain.Ascent(), plain.LineHeight());
}

bool OutlineFace::Render(char32_t codepoint, PixelImage& out, Glyph& metrics) {
    const Glyph& g = _plain.GlyphFor(codepoint);
    // Copies the advance too, so rimmed and plain text space alike; a glyph without an image, such
    // as a space, needs nothing more.
    metrics = g;
    if (g.width <= 0) return false;
    const PixelImage& page = _bank.Get(g.texture)->image;
    const int gw = static_cast<int>(g.width), gh = static_cast<int>(g.height);
    // The page position is stored normalised; rounding undoes the division without losing a pixel
    // to float error.
    const int sx = static_cast<int>(std::lround(g.uv.x * page.width)),
              sy = static_cast<int>(std::lround(g.uv.y * page.height));
    const int o = _outline, w = gw + 2 * o, h = gh + 2 * o;
    // Chamfer distance (3-4 steps) from every pixel to the glyph's solid part, in thirds of a pixel.
    constexpr int kFar = 1 << 20;
    std::vector<int> d(static_cast<size_t>(w) * h, kFar);
    std::vector<float> cover(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < gh; ++y)
        for (int x = 0; x < gw; ++x) {
            const float a = page.At(sx + x, sy + y)[3] / 255.0f;
            const size_t i = static_cast<size_t>(y + o) * w + (x + o);
            cover[i] = a;
            if (a >= 0.5f) d[i] = 0;
        }
    auto relax = [&](int x, int y, int dx, int dy, int cost) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
        int& here = d[static_cast<size_t>(y) * w + x];
        here = std::min(here, d[static_cast<size_t>(ny) * w + nx] + cost);
    };
    // The first pass carries distances from the left and above, the second from the right and
    // below. Each relies on neighbours it has already visited, so the scan directions matter.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            relax(x, y, -1, 0, 3), relax(x, y, 0, -1, 3), relax(x, y, -1, -1, 4), relax(x, y, 1, -1, 4);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            relax(x, y, 1, 0, 3), relax(x, y, 0, 1, 3), relax(x, y, 1, 1, 4), relax(x, y, -1, 1, 4);
        }
    out = PixelImage(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            const float dist = static_cast<float>(d[i]) / 3.0f;
            // The rim is solid up to o - 0.5 pixels and gone at o + 0.5. With o = 2, a pixel two
            // straight steps away has d = 6, distance 2 and alpha 0.5. Taking the larger value
            // keeps the glyph's own soft edge.
            const float a = std::max(cover[i], std::clamp(static_cast<float>(o) + 0.5f - dist, 0.0f, 1.0f));
            uint8_t* p = out.At(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(a * 255));
        }
    metrics.offsetX = g.offsetX;
    metrics.offsetY = g.offsetY;
    return true;
}

}  // namespace qe
