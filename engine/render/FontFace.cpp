#include "engine/render/FontFace.h"

#include <algorithm>

#include "engine/Log.h"

namespace qe {

FontFace::FontFace(TextureBank& textures, int pixelSize) : _textures(textures), _pixelSize(pixelSize) {
    // Room for a few glyphs at first (a title's huge letters are a handful), growing as it fills: a page
    // sized for dozens of glyphs of a 300-pixel font alone was 16 MB.
    while (_pageWidth < 2048 && _pageWidth < pixelSize * 2 + 4) _pageWidth *= 2;
    _pageHeight = _pageWidth;
    _texture = _textures.Add(PixelImage(_pageWidth, _pageHeight));
}

const Glyph& FontFace::GlyphFor(char32_t codepoint) {
    auto it = _glyphs.find(codepoint);
    if (it != _glyphs.end()) return it->second;
    return Insert(codepoint);
}

const Glyph& FontFace::Insert(char32_t codepoint) {
    PixelImage image;
    Glyph glyph;
    if (!Render(codepoint, image, glyph)) image = PixelImage();
    if (image.width > 0) {
        if (_cursorX + image.width + 1 > _pageWidth) {
            _cursorX = 1;
            _cursorY += _rowHeight + 2;
            _rowHeight = 0;
        }
        while (_cursorY + image.height + 1 > _pageHeight && _pageHeight < 4096) Grow();
        if (_cursorY + image.height + 1 > _pageHeight) {
            Log::Warning("glyph page full; a glyph is drawn blank");
            image = PixelImage();
        }
    }
    if (image.width > 0) {
        _textures.Edit(_texture).Blit(image, _cursorX, _cursorY);
        const float sw = static_cast<float>(_pageWidth), sh = static_cast<float>(_pageHeight);
        glyph.uv = {_cursorX / sw, _cursorY / sh, image.width / sw, image.height / sh};
        glyph.width = static_cast<float>(image.width);
        glyph.height = static_cast<float>(image.height);
        _cursorX += image.width + 2;
        _rowHeight = std::max(_rowHeight, image.height);
    }
    return _glyphs.emplace(codepoint, glyph).first->second;
}

void FontFace::Grow() {
    // Taller only: the rows already laid out keep their places and the new half is all new rows, so a
    // page is at least half used once it has grown. The bigger page is a texture of its own: text laid out
    // or drawn and kept before now holds the old page and its places, which stay as they were.
    const int old = _pageHeight;
    _pageHeight *= 2;
    PixelImage bigger(_pageWidth, _pageHeight);
    bigger.Blit(_textures.Get(_texture)->image, 0, 0);
    _texture = _textures.Add(std::move(bigger));
    const float k = static_cast<float>(old) / static_cast<float>(_pageHeight);
    for (auto& [cp, g] : _glyphs) g.uv = {g.uv.x, g.uv.y * k, g.uv.w, g.uv.h * k};
}

}  // namespace qe
