#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/render/SoftwareRasterizer.h"

namespace qe {

class DrawList;
class TextureBank;

// Draws a DrawList on the CPU into any 32-bit pixel buffer (an offscreen image, a window's surface),
// keeping the list's cached layers as premultiplied images that are copied while they stay the same.
class SoftwareBackend final {
public:
    void Draw(const DrawList& list, const TextureBank& textures, Color clear, const PixelTarget& target);
    uint64_t CacheRedraws() const { return _cacheRedraws; }

private:
    struct Kept {
        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        uint32_t version = 0;
        uint64_t lastFrame = 0;
        SoftwareRasterizer::Runs runs;  // of a layer that is not opaque
    };
    void DrawCached(const DrawList& list, const TextureBank& textures, const DrawCache& cache,
                    const PixelTarget& target);

    std::unordered_map<uint64_t, Kept> _kept;
    uint64_t _frame = 0;
    uint64_t _cacheRedraws = 0;
};

}  // namespace qe
