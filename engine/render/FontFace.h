#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/RectF.h"
#include "engine/render/TextureBank.h"

namespace qe {

enum class FontWeight { Regular, Bold };

// One glyph of a face: where it sits in the glyph page and how it advances the pen.
struct Glyph {
    TextureId texture = kNoTexture;  // the page it is on
    RectF uv;                        // normalised, y down
    float width = 0;                 // pixels of the glyph image
    float height = 0;
    float offsetX = 0;  // from the pen to the image's left edge
    float offsetY = 0;  // from the line's top (ascent line) down to the image's top edge
    float advance = 0;
};

// A font at one pixel size and weight, with its glyphs rendered on demand into glyph pages. A glyph never
// moves once placed (a full page is followed by another, not enlarged), so laid-out text may be kept.
// Backed by a TrueType file when the system has one, else by the built-in bitmap font.
class FontFace {
public:
    virtual ~FontFace() = default;
    const Glyph& GlyphFor(char32_t codepoint);
    int PixelSize() const { return _pixelSize; }
    float Ascent() const { return _ascent; }
    float LineHeight() const { return _lineHeight; }
    virtual bool IsBitmapFallback() const = 0;

protected:
    FontFace(TextureBank& textures, int pixelSize);
    // Renders one glyph's coverage (white with alpha) and its metrics; false when it has none.
    virtual bool Render(char32_t codepoint, PixelImage& out, Glyph& metrics) = 0;
    void SetMetrics(float ascent, float lineHeight) {
        _ascent = ascent;
        _lineHeight = lineHeight;
    }

private:
    const Glyph& Insert(char32_t codepoint);
    void AddPage();

    TextureBank& _textures;
    int _pixelSize;
    int _pageSize = 128;           // pages are square
    TextureId _page = kNoTexture;  // the one being filled
    int _cursorX = 1, _cursorY = 1, _rowHeight = 0;
    float _ascent = 0, _lineHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace qe
