#include "engine/render/FontFace.h"

#include <algorithm>

#include "engine/Log.h"

namespace qe {

FontFace::FontFace(TextureBank& textures, int pixelSize) : _textures(textures), _pixelSize(pixelSize) {
    // Room for a few glyphs a page (a title's huge letters are a handful), more pages as they fill: a page
    // sized for dozens of glyphs of a 300-pixel font alone was 16 MB.
    while (_pageSize < 2048 && _pageSize < pixelSize * 2 + 4) _pageSize *= 2;
    AddPage();
}

void FontFace::AddPage() {
    _page = _textures.Add(PixelImage(_pageSize, _pageSize));
    _cursorX = _cursorY = 1;
    _rowHeight = 0;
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
    if (image.width + 2 > _pageSize || image.height + 2 > _pageSize) {
        Log::Warning("glyph larger than its page; it is drawn blank");
        image = PixelImage();
    }
    if (image.width > 0) {
        if (_cursorX + image.width + 1 > _pageSize) {
            _cursorX = 1;
            _cursorY += _rowHeight + 2;
            _rowHeight = 0;
        }
        if (_cursorY + image.height + 1 > _pageSize) AddPage();
        _textures.Edit(_page).Blit(image, _cursorX, _cursorY);
        const float size = static_cast<float>(_pageSize);
        glyph.texture = _page;
        glyph.uv = {_cursorX / size, _cursorY / size, image.width / size, image.height / size};
        glyph.width = static_cast<float>(image.width);
        glyph.height = static_cast<float>(image.height);
        _cursorX += image.width + 2;
        _rowHeight = std::max(_rowHeight, image.height);
    }
    return _glyphs.emplace(codepoint, glyph).first->second;
}

}  // namespace qe
