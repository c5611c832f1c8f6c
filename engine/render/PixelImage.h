#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace qe {

// An RGBA image in memory (bytes R, G, B, A per pixel, rows top to bottom, straight alpha).
// Art generated at start-up is painted into these before it goes into an atlas.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    PixelImage() = default;
    PixelImage(int w, int h, Color fill = Color::Clear());
    uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    Color Get(int x, int y) const;
    void Set(int x, int y, Color c);
    // Source-over blend of c into the pixel.
    void Blend(int x, int y, Color c);
    void Blit(const PixelImage& src, int x, int y);
};

}  // namespace qe
