#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PixelImage.h"
#include "engine/render/SpriteRegion.h"
#include "engine/render/TextureBank.h"

namespace qe {

// Named sprites packed into atlas pages at start-up. Add images, then Pack(); regions stay valid
// (stable addresses) for the life of the atlas.
class SpriteAtlas final {
public:
    struct Options {
        SliceBorder border;
        Vec2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 64;
    };
    explicit SpriteAtlas(TextureBank& textures, int pageSize = 2048) : _textures(textures), _pageSize(pageSize) {}

    void Add(std::string name, PixelImage image, Options options);
    void Add(std::string name, PixelImage image) { Add(std::move(name), std::move(image), Options{}); }
    // Packs everything added since the last call into new pages.
    void Pack();
    const SpriteRegion* Find(std::string_view name) const;
    size_t PageCount() const { return _pages.size(); }

private:
    struct Pending {
        std::string name;
        PixelImage image;
        Options options;
    };
    TextureBank& _textures;
    int _pageSize;
    std::vector<Pending> _pending;
    std::vector<TextureId> _pages;
    std::map<std::string, std::unique_ptr<SpriteRegion>, std::less<>> _regions;
};

}  // namespace qe
