#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/render/SoftwareRasterizer.h"

namespace qe {

class DrawList;
class TextureBank;

// Draws a DrawList on the CPU into any 32-bit pixel buffer (an offscreen image, a window's surface),
// keeping the list's cached layers as premultiplied images that are copied while they stay the same.
// On a machine with more than one core the frame is cut into horizontal bands drawn side by side, and
// layers that must be painted again are painted side by side too.
class SoftwareBackend final {
public:
    // threads: 0 = one per core this process may run on (at most four), 1 = all on the calling thread.
    explicit SoftwareBackend(int threads = 0);
    ~SoftwareBackend();
    SoftwareBackend(SoftwareBackend&&) noexcept;
    SoftwareBackend& operator=(SoftwareBackend&&) noexcept;

    void Draw(const DrawList& list, const TextureBank& textures, Color clear, const PixelTarget& target);
    uint64_t CacheRedraws() const { return _cacheRedraws; }
    size_t KeptBytes() const;  // pixel memory of the kept layers
    int Threads() const;

    struct Pool;  // the worker threads

private:
    struct Kept {
        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        uint32_t version = 0;
        uint64_t lastFrame = 0;
        SoftwareRasterizer::Runs runs;  // of a layer that is not opaque
    };
    // The kept layer of a cache, sized for it; true when it must be painted again.
    Kept* Prepare(const DrawCache& cache, bool& repaint);
    void Paint(const DrawList& list, const TextureBank& textures, const DrawCache& cache, Kept& kept);
    void DrawBand(const DrawList& list, const TextureBank& textures, uint32_t clear, bool covered,
                  const PixelTarget& target, int top, int bottom);

    std::unordered_map<uint64_t, Kept> _kept;
    std::vector<Kept*> _frameKept;  // per cache of the list being drawn
    uint64_t _frame = 0;
    uint64_t _cacheRedraws = 0;
    std::unique_ptr<Pool> _pool;  // worker threads; none on one core
};

}  // namespace qe
