#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/PixelImage.h"

namespace qe {

using TextureId = uint32_t;
constexpr TextureId kNoTexture = 0;

// CPU copies of every texture (atlas pages, glyph pages). The renderer backend uploads a texture
// when it first sees it and again whenever its version changes.
class TextureBank final {
public:
    struct Entry {
        PixelImage image;
        uint32_t version = 1;
        bool smooth = true;  // linear filtering where the backend has it
    };

    TextureId Add(PixelImage image, bool smooth = true);
    // Replaces the pixels (a glyph page that gained glyphs); bumps the version.
    void Update(TextureId id, PixelImage image);
    PixelImage& Edit(TextureId id);  // bumps the version; for in-place painting
    const Entry* Get(TextureId id) const;
    size_t Count() const { return _entries.size(); }

private:
    std::vector<Entry> _entries;  // id = index + 1
};

}  // namespace qe
