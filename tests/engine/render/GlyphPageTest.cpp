#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FontCache.h"
#include "engine/render/FontFace.h"
#include "engine/render/TextureBank.h"

namespace qe {
namespace {

// The pixels a glyph's page and place show.
std::vector<uint8_t> PixelsOf(const TextureBank& bank, TextureId page, const RectF& uv) {
    const PixelImage& image = bank.Get(page)->image;
    const int x0 = static_cast<int>(uv.x * image.width + 0.5f), y0 = static_cast<int>(uv.y * image.height + 0.5f);
    const int w = static_cast<int>(uv.w * image.width + 0.5f), h = static_cast<int>(uv.h * image.height + 0.5f);
    std::vector<uint8_t> out;
    for (int y = y0; y < y0 + h && y < image.height; ++y)
        for (int x = x0; x < x0 + w && x < image.width; ++x) out.insert(out.end(), image.At(x, y), image.At(x, y) + 4);
    return out;
}

// Text drawn and kept before its face's page grew holds the old page and places: they still show its
// glyphs, and so does the grown page at the glyph's new place.
TEST(GlyphPageTest, AGlyphPlacedBeforeThePageGrewStillShowsItself) {
    TextureBank bank;
    FontCache fonts(bank);
    fonts.ForceBitmapFallback(true);
    FontFace& face = fonts.Face(38, FontWeight::Bold);
    const Glyph before = face.GlyphFor('A');
    const TextureId oldPage = face.Texture();
    const std::vector<uint8_t> shown = PixelsOf(bank, oldPage, before.uv);
    ASSERT_FALSE(shown.empty());
    const int height = bank.Get(oldPage)->image.height;
    for (char32_t c = 33; c < 127 && bank.Get(face.Texture())->image.height == height; ++c) face.GlyphFor(c);
    ASSERT_GT(bank.Get(face.Texture())->image.height, height) << "the page never grew";
    EXPECT_EQ(PixelsOf(bank, oldPage, before.uv), shown);
    EXPECT_EQ(PixelsOf(bank, face.Texture(), face.GlyphFor('A').uv), shown);
}

}  // namespace
}  // namespace qe
