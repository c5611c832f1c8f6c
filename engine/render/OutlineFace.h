#pragma once
#include "engine/render/FontFace.h"

namespace qe {

// The glyphs of another face grown by a few pixels all round (a rim drawn under text), made from
// the plain glyph's coverage with a distance transform: round corners, soft edges, and far cheaper
// than stroking outlines at large sizes.
class OutlineFace final : public FontFace {
public:
    OutlineFace(TextureBank& textures, FontFace& plain, int outline);
    bool IsBitmapFallback() const override { return _plain.IsBitmapFallback(); }

protected:
    bool Render(char32_t codepoint, PixelImage& out, Glyph& metrics) override;

private:
    TextureBank& _bank;
    FontFace& _plain;
    int _outline;
};

}  // namespace qe
