#include "engine/render/SoftwareBackend.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/render/DrawList.h"
#include "engine/render/FrameThread.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace qe {
namespace {

// Cores this process may run on (a taskset or container limit counts, not just the machine's).
int UsableCores() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

constexpr int kMaxThreads = 4;
constexpr int kMinBandRows = 96;  // thinner bands cost more in setting up triangles than they save

}  // namespace

// Worker threads that take numbered jobs; the thread that hands them out takes jobs too.
struct SoftwareBackend::Pool {
    std::vector<std::thread> workers;
    std::mutex mutex;
    std::condition_variable wake, done;
    const std::function<void(int)>* job = nullptr;
    int jobCount = 0, nextJob = 0, pending = 0;
    uint64_t generation = 0;
    bool stop = false;

    explicit Pool(int threads) {
        for (int i = 1; i < threads; ++i)
            workers.emplace_back([this] {
                MarkFrameThread();  // the frame waits for its band
                Work();
            });
    }
    ~Pool() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        for (std::thread& t : workers) t.join();
    }
    void Work() {
        uint64_t seen = 0;
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stop || generation != seen; });
            if (stop) return;
            seen = generation;
            while (nextJob < jobCount) {
                const int index = nextJob++;
                const auto* current = job;
                lock.unlock();
                (*current)(index);
                lock.lock();
                if (--pending == 0) done.notify_all();
            }
        }
    }
    // Runs run(0 .. count-1); returns when all are done.
    void Run(int count, const std::function<void(int)>& run) {
        std::unique_lock lock(mutex);
        job = &run;
        jobCount = count;
        nextJob = 0;
        pending = count;
        ++generation;
        wake.notify_all();
        while (nextJob < jobCount) {
            const int index = nextJob++;
            lock.unlock();
            run(index);
            lock.lock();
            --pending;
        }
        done.wait(lock, [&] { return pending == 0; });
        job = nullptr;
        jobCount = 0;
    }
};

SoftwareBackend::SoftwareBackend(int threads) {
    const int count = std::clamp(threads > 0 ? threads : UsableCores(), 1, kMaxThreads);
    if (count > 1) _pool = std::make_unique<Pool>(count);
}

SoftwareBackend::~SoftwareBackend() = default;
SoftwareBackend::SoftwareBackend(SoftwareBackend&&) noexcept = default;
SoftwareBackend& SoftwareBackend::operator=(SoftwareBackend&&) noexcept = default;

size_t SoftwareBackend::KeptBytes() const {
    size_t bytes = 0;
    for (const auto& [key, kept] : _kept) bytes += kept.pixels.capacity() * sizeof(uint32_t);
    return bytes;
}

int SoftwareBackend::Threads() const { return _pool ? static_cast<int>(_pool->workers.size()) + 1 : 1; }

namespace {

void Parallel(SoftwareBackend::Pool* pool, int count, const std::function<void(int)>& job) {
    if (!pool || count <= 1) {
        for (int i = 0; i < count; ++i) job(i);
        return;
    }
    pool->Run(count, job);
}

}  // namespace

SoftwareBackend::Kept* SoftwareBackend::Prepare(const DrawCache& cache, bool& repaint) {
    repaint = false;
    const int w = static_cast<int>(std::ceil(cache.bounds.w)), h = static_cast<int>(std::ceil(cache.bounds.h));
    if (w <= 0 || h <= 0) return nullptr;
    Kept& kept = _kept[cache.key];
    kept.lastFrame = _frame;
    // Some slack in the size, so that bounds wobbling by a fraction of a pixel keep the layer.
    const bool fits = kept.width >= w && kept.height >= h && kept.width <= w + 32 && kept.height <= h + 32;
    if (!fits) {
        kept.width = w + 8;
        kept.height = h + 8;
        kept.version = cache.version + 1;
    }
    repaint = kept.version != cache.version;
    // Several caches of a frame may share a key (coins showing the same turn): it is painted once.
    if (repaint) kept.version = cache.version;
    return &kept;
}

void SoftwareBackend::Paint(const DrawList& list, const TextureBank& textures, const DrawCache& cache, Kept& kept) {
    // Layers start on whole pixels so that a moving layer looks exactly as it did when it was drawn.
    const float x = std::floor(cache.bounds.x), y = std::floor(cache.bounds.y);
    kept.pixels.assign(static_cast<size_t>(kept.width) * kept.height, 0);
    const PixelTarget layer{kept.pixels.data(), kept.width, kept.height, kept.width};
    SoftwareRasterizer::DrawBatches(list, textures, cache.firstBatch, cache.endBatch, {x, y}, layer);
    kept.version = cache.version;
    if (cache.opaque)
        kept.runs = {};
    else
        SoftwareRasterizer::FindRuns(kept.pixels.data(), kept.width, kept.height, kept.runs);
}

void SoftwareBackend::DrawBand(const DrawList& list, const TextureBank& textures, uint32_t clear, bool covered,
                               const PixelTarget& target, int top, int bottom) {
    // The band is the frame cut to rows [top, bottom): coordinates stay the frame's, so every pixel comes
    // out exactly as it would on one thread.
    PixelTarget band = target;
    band.firstRow = top;
    band.height = bottom;
    if (!covered) SoftwareRasterizer::Clear(band, clear);
    const auto& caches = list.Caches();
    const uint32_t count = static_cast<uint32_t>(list.Batches().size());
    size_t next = 0;
    for (uint32_t b = 0; b < count;) {
        if (next < caches.size() && caches[next].firstBatch == b) {
            const DrawCache& cache = caches[next];
            if (const Kept* kept = _frameKept[next]) {
                const int x = static_cast<int>(std::floor(cache.bounds.x));
                const int y = static_cast<int>(std::floor(cache.bounds.y));
                if (cache.opaque)
                    SoftwareRasterizer::Composite(band, kept->pixels.data(), kept->width, kept->height, x, y, true);
                else
                    SoftwareRasterizer::Composite(band, kept->pixels.data(), kept->width, kept->height, x, y,
                                                  kept->runs);
            }
            b = caches[next++].endBatch;
            continue;
        }
        // Plain batches up to the next cache go in one call.
        const uint32_t end = next < caches.size() ? caches[next].firstBatch : count;
        SoftwareRasterizer::DrawBatches(list, textures, b, end, {}, band);
        b = end;
    }
}

void SoftwareBackend::Draw(const DrawList& list, const TextureBank& textures, Color clear, const PixelTarget& target) {
    ++_frame;
    const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255)); };
    const auto& caches = list.Caches();
    // Layers first: the new ones are painted (side by side), so that the bands below only copy them.
    _frameKept.assign(caches.size(), nullptr);
    std::vector<size_t> repaint;
    for (size_t i = 0; i < caches.size(); ++i) {
        bool again = false;
        _frameKept[i] = Prepare(caches[i], again);
        if (again) repaint.push_back(i);
    }
    _cacheRedraws += repaint.size();
    Parallel(_pool.get(), static_cast<int>(repaint.size()),
             [&](int i) { Paint(list, textures, caches[repaint[i]], *_frameKept[repaint[i]]); });
    // An opaque layer over the whole screen at the start (a backdrop) makes clearing pointless.
    const bool covered = !caches.empty() && caches[0].firstBatch == 0 && caches[0].opaque && caches[0].bounds.x <= 0 &&
                         caches[0].bounds.y <= 0 && caches[0].bounds.Right() >= static_cast<float>(target.width) &&
                         caches[0].bounds.Bottom() >= static_cast<float>(target.height);
    const uint32_t clearPixel = 0xFF000000u | byte(clear.r) << 16 | byte(clear.g) << 8 | byte(clear.b);
    const int bands = std::clamp(target.height / kMinBandRows, 1, Threads());
    Parallel(_pool.get(), bands, [&](int i) {
        DrawBand(list, textures, clearPixel, covered, target, target.height * i / bands,
                 target.height * (i + 1) / bands);
    });
    // Layers unused for two seconds belong to a screen that is gone.
    std::erase_if(_kept, [&](const auto& entry) { return _frame - entry.second.lastFrame > 120; });
}

}  // namespace qe
