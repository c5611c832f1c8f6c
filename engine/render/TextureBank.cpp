/*
 * Keeps images in a list and counts a version up on each Edit, which Update also goes through.
 */
#include "engine/render/TextureBank.h"

#include <stdexcept>

namespace qe {

TextureId TextureBank::Add(PixelImage image, bool smooth) {
    // Growing the list may move its entries, so do not hold pointers from Get or references from
    // Edit across an Add.
    _entries.push_back({std::move(image), 1, smooth});
    return static_cast<TextureId>(_entries.size());
}

void TextureBank::Update(TextureId id, PixelImage image) { Edit(id) = std::move(image); }

PixelImage& TextureBank::Edit(TextureId id) {
    if (id == kNoTexture || id > _entries.size()) throw std::out_of_range("unknown texture");
    Entry& e = _entries[id - 1];
    ++e.version;
    return e.image;
}

const TextureBank::Entry* TextureBank::Get(TextureId id) const {
    if (id == kNoTexture || id > _entries.size()) return nullptr;
    return &_entries[id - 1];
}

}  // namespace qe
