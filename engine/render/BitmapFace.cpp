/*
 * Draws glyphs from five-bit rows into images, turning each set bit into a block of white pixels
 * sized by a whole-number scale.
 */
#include "engine/render/BitmapFace.h"

#include <algorithm>
#include <cmath>

#include "engine/render/BitmapGlyphs.h"

namespace qe {

// The scale is rounded and at least 1: a pixel size of 16 gives 16 / 9 = 1.78, so 2.
BitmapFace::BitmapFace(TextureBank& textures, int pixelSize, bool bold)
    : FontFace(textures, pixelSize), _scale(std::max(1, static_cast<int>(std::lround(pixelSize / 9.0f)))), _bold(bold) {
    SetMetrics(static_cast<float>(8 * _scale), static_cast<float>(10 * _scale));
}

bool BitmapFace::Render(char32_t codepoint, PixelImage& out, Glyph& metrics) {
    // Bold widens each dot to the right; the image and the advance grow by the same amount, so the
    // last column still fits.
    const int extra = _bold ? std::max(1, _scale / 2) : 0;
    metrics.advance = static_cast<float>((kBitmapGlyphWidth + 1) * _scale + extra);
    metrics.offsetX = 0;
    metrics.offsetY = static_cast<float>(_scale);
    // A space has no image but still needs its advance, so the metrics are set before this return.
    if (codepoint == ' ') return false;
    const uint8_t* rows = BitmapGlyphRows(codepoint);
    out = PixelImage(kBitmapGlyphWidth * _scale + extra, kBitmapGlyphHeight * _scale);
    for (int row = 0; row < kBitmapGlyphHeight; ++row)
        for (int col = 0; col < kBitmapGlyphWidth; ++col) {
            if (!(rows[row] & (0x10 >> col))) continue;
            for (int y = 0; y < _scale; ++y)
                for (int x = 0; x < _scale + extra; ++x) out.Set(col * _scale + x, row * _scale + y, Color::White());
        }
    return true;
}

}  // namespace qe
