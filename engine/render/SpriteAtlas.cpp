/*
 * Gathers named images and packs them into square texture pages, so that many sprites share few
 * textures. Add only queues; Pack places the queue on pages, hands these to the texture bank and
 * records a region for each placed sprite, which Find then looks up. A sprite cannot be found
 * before the Pack that follows its Add.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

#include "engine/Log.h"

namespace qe {

void SpriteAtlas::Add(std::string name, PixelImage image, Options options) {
    _pending.push_back({std::move(name), std::move(image), options});
}

void SpriteAtlas::Pack() {
    if (_pending.empty()) return;
    // Tallest first on shelves: simple, and good enough for the few hundred sprites of a game like this.
    std::stable_sort(_pending.begin(), _pending.end(),
                     [](const Pending& a, const Pending& b) { return a.image.height > b.image.height; });
    PixelImage page;
    int x = 1, y = 1, shelf = 0;
    // Points into _pending, which must not be sorted, grown or cleared until the last flush.
    std::vector<std::pair<Pending*, Vec2>> placed;
    auto flush = [&] {
        if (placed.empty()) return;
        const TextureId id = _textures.Add(std::move(page));
        _pages.push_back(id);
        const float size = static_cast<float>(_pageSize);
        for (auto& [p, at] : placed) {
            auto region = std::make_unique<SpriteRegion>();
            region->name = p->name;
            region->texture = id;
            region->size = {static_cast<float>(p->image.width), static_cast<float>(p->image.height)};
            // Position and size as fractions of the page: 32 pixels at x = 1 on a page of 256 give
            // 1/256 and 32/256.
            region->uv = {at.x / size, at.y / size, region->size.x / size, region->size.y / size};
            region->pivot = p->options.pivot;
            region->border = p->options.border;
            region->pixelsPerUnit = p->options.pixelsPerUnit;
            // A repeated name replaces the earlier region, and pointers Find gave out for it
            // become invalid.
            _regions[p->name] = std::move(region);
        }
        placed.clear();
    };
    for (Pending& p : _pending) {
        if (p.image.width + 2 > _pageSize || p.image.height + 2 > _pageSize) {
            Log::Warning("sprite '" + p.name + "' is larger than an atlas page and was skipped");
            continue;
        }
        if (placed.empty()) page = PixelImage(_pageSize, _pageSize);
        // One pixel stays free at the page's border and two between sprites.
        if (x + p.image.width + 1 > _pageSize) {
            x = 1;
            y += shelf + 2;
            shelf = 0;
        }
        if (y + p.image.height + 1 > _pageSize) {
            flush();
            page = PixelImage(_pageSize, _pageSize);
            x = y = 1;
            shelf = 0;
        }
        page.Blit(p.image, x, y);
        placed.push_back({&p, {static_cast<float>(x), static_cast<float>(y)}});
        x += p.image.width + 2;
        shelf = std::max(shelf, p.image.height);
    }
    flush();
    _pending.clear();
}

const SpriteRegion* SpriteAtlas::Find(std::string_view name) const {
    auto it = _regions.find(name);
    return it == _regions.end() ? nullptr : it->second.get();
}

}  // namespace qe
