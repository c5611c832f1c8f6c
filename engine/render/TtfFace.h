#pragma once
#include <string>

#include "engine/render/FontFace.h"

typedef struct _TTF_Font TTF_Font;

namespace qe {

// A TrueType face at one pixel size, through SDL_ttf.
class TtfFace final : public FontFace {
public:
    // Gives nullptr when the file cannot be opened.
    static std::unique_ptr<TtfFace> Open(TextureBank& textures, const std::string& path, int pixelSize);
    ~TtfFace() override;
    bool IsBitmapFallback() const override { return false; }

protected:
    bool Render(char32_t codepoint, PixelImage& out, Glyph& metrics) override;

private:
    TtfFace(TextureBank& textures, int pixelSize, TTF_Font* font);
    TTF_Font* _font;
};

}  // namespace qe
