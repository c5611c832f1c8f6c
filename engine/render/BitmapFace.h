#pragma once
#include "engine/render/FontFace.h"

namespace qe {

// The built-in 5x7 font scaled up by whole pixels: always there, the same on every machine.
class BitmapFace final : public FontFace {
public:
    BitmapFace(TextureBank& textures, int pixelSize, bool bold);
    bool IsBitmapFallback() const override { return true; }

protected:
    bool Render(char32_t codepoint, PixelImage& out, Glyph& metrics) override;

private:
    int _scale;
    bool _bold;
};

}  // namespace qe
