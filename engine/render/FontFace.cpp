#include "engine/render/FontFace.h"

#include <algorithm>

#include "engine/Log.h"

namespace qe {

FontFace::FontFace(TextureBank& textures, int pixelSize) : _textures(textures), _pixelSize(pixelSize) {
    // Room for a few dozen glyphs at first; the page doubles when it fills.
    while (_pageSize < 2048 && _pageSize < pixelSize * 5) _pageSize *= 2;
    _texture = _textures.Add(PixelImage(_pageSize, _pageSize));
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
        if (_cursorX + image.width + 1 > _pageSize) {
            _cursorX = 1;
            _cursorY += _rowHeight + 2;
            _rowHeight = 0;
        }
        while (_cursorY + image.height + 1 > _pageSize && _pageSize < 4096) Grow();
        if (_cursorY + image.height + 1 > _pageSize) {
            Log::Warning("glyph page full; a glyph is drawn blank");
            image = PixelImage();
        }
    }
    if (image.width > 0) {
        _textures.Edit(_texture).Blit(image, _cursorX, _cursorY);
        const float s = static_cast<float>(_pageSize);
        glyph.uv = {_cursorX / s, _cursorY / s, image.width / s, image.height / s};
        glyph.width = static_cast<float>(image.width);
        glyph.height = static_cast<float>(image.height);
        _cursorX += image.width + 2;
        _rowHeight = std::max(_rowHeight, image.height);
    }
    return _glyphs.emplace(codepoint, glyph).first->second;
}

void FontFace::Grow() {
    const int old = _pageSize;
    _pageSize *= 2;
    PixelImage bigger(_pageSize, _pageSize);
    bigger.Blit(_textures.Get(_texture)->image, 0, 0);
    _textures.Update(_texture, std::move(bigger));
    for (auto& [cp, g] : _glyphs) {
        g.uv = {g.uv.x * old / _pageSize, g.uv.y * old / _pageSize, g.uv.w * old / _pageSize, g.uv.h * old / _pageSize};
    }
}

}  // namespace qe
