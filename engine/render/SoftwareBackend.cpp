#include "engine/render/SoftwareBackend.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace qe {

void SoftwareBackend::DrawCached(const DrawList& list, const TextureBank& textures, const DrawCache& cache,
                                 const PixelTarget& target) {
    const int w = static_cast<int>(std::ceil(cache.bounds.w)), h = static_cast<int>(std::ceil(cache.bounds.h));
    if (w <= 0 || h <= 0) return;
    Kept& kept = _kept[cache.key];
    kept.lastFrame = _frame;
    // Some slack in the size, so that bounds wobbling by a fraction of a pixel keep the layer.
    const bool fits = kept.width >= w && kept.height >= h && kept.width <= w + 32 && kept.height <= h + 32;
    if (!fits) {
        kept.width = w + 8;
        kept.height = h + 8;
        kept.version = cache.version + 1;
    }
    // Layers start on whole pixels so that a moving layer looks exactly as it did when it was drawn.
    const int x = static_cast<int>(std::floor(cache.bounds.x)), y = static_cast<int>(std::floor(cache.bounds.y));
    if (kept.version != cache.version) {
        ++_cacheRedraws;
        kept.pixels.assign(static_cast<size_t>(kept.width) * kept.height, 0);
        const PixelTarget layer{kept.pixels.data(), kept.width, kept.height, kept.width};
        SoftwareRasterizer::DrawBatches(list, textures, cache.firstBatch, cache.endBatch,
                                        {static_cast<float>(x), static_cast<float>(y)}, layer);
        kept.version = cache.version;
        if (cache.opaque)
            kept.runs = {};
        else
            SoftwareRasterizer::FindRuns(kept.pixels.data(), kept.width, kept.height, kept.runs);
    }
    if (cache.opaque)
        SoftwareRasterizer::Composite(target, kept.pixels.data(), kept.width, kept.height, x, y, true);
    else
        SoftwareRasterizer::Composite(target, kept.pixels.data(), kept.width, kept.height, x, y, kept.runs);
}

void SoftwareBackend::Draw(const DrawList& list, const TextureBank& textures, Color clear, const PixelTarget& target) {
    ++_frame;
    const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255)); };
    const auto& caches = list.Caches();
    // An opaque layer over the whole screen at the start (a backdrop) makes clearing pointless.
    const bool covered = !caches.empty() && caches[0].firstBatch == 0 && caches[0].opaque && caches[0].bounds.x <= 0 &&
                         caches[0].bounds.y <= 0 && caches[0].bounds.Right() >= static_cast<float>(target.width) &&
                         caches[0].bounds.Bottom() >= static_cast<float>(target.height);
    if (!covered)
        SoftwareRasterizer::Clear(target, 0xFF000000u | byte(clear.r) << 16 | byte(clear.g) << 8 | byte(clear.b));
    const uint32_t count = static_cast<uint32_t>(list.Batches().size());
    size_t next = 0;
    for (uint32_t b = 0; b < count;) {
        if (next < caches.size() && caches[next].firstBatch == b) {
            DrawCached(list, textures, caches[next], target);
            b = caches[next++].endBatch;
            continue;
        }
        // Plain batches up to the next cache go in one call.
        const uint32_t end = next < caches.size() ? caches[next].firstBatch : count;
        SoftwareRasterizer::DrawBatches(list, textures, b, end, {}, target);
        b = end;
    }
    // Layers unused for two seconds belong to a screen that is gone.
    std::erase_if(_kept, [&](const auto& entry) { return _frame - entry.second.lastFrame > 120; });
}

}  // namespace qe
