#include "engine/physics/BroadphaseGrid.h"

#include <algorithm>

namespace qe {
namespace {

// At least twice the entries, so that few cells share a bucket; small for the few movers of a step.
uint32_t BucketCountFor(size_t entries) {
    uint32_t n = 64;
    while (n < 2 * entries && n < (1u << 22)) n <<= 1;
    return n;
}

}  // namespace

void BroadphaseGrid::Build(const std::vector<Aabb>& areas) {
    constexpr CellRange kNone{0, 0, -1, -1};
    _huge.clear();
    _marks.assign(areas.size(), _stamp);
    _ranges.resize(areas.size());
    size_t total = 0;
    for (uint32_t i = 0; i < areas.size(); ++i) {
        const Aabb& a = areas[i];
        CellRange& r = _ranges[i];
        r = a.min.x <= a.max.x && a.min.y <= a.max.y ? RangeOf(a) : kNone;
        if (r.Count() > kHugeCells) {
            _huge.push_back(i);
            r = kNone;
        }
        total += static_cast<size_t>(r.Count());
    }
    const uint32_t buckets = BucketCountFor(total);
    _mask = buckets - 1;
    // Count the entries of each bucket, then write them: a counting sort.
    _starts.assign(buckets + 1, 0);
    for (const CellRange& r : _ranges)
        for (int cy = r.y0; cy <= r.y1; ++cy)
            for (int cx = r.x0; cx <= r.x1; ++cx) ++_starts[Bucket(cx, cy) + 1];
    for (uint32_t b = 0; b < buckets; ++b) _starts[b + 1] += _starts[b];
    _entries.resize(_starts[buckets]);
    _cursor.assign(_starts.begin(), _starts.end() - 1);
    for (uint32_t i = 0; i < _ranges.size(); ++i) {
        const CellRange& r = _ranges[i];
        for (int cy = r.y0; cy <= r.y1; ++cy)
            for (int cx = r.x0; cx <= r.x1; ++cx) _entries[_cursor[Bucket(cx, cy)]++] = i;
    }
}

void BroadphaseGrid::Restamp() const {
    std::fill(_marks.begin(), _marks.end(), 0u);
    _stamp = 1;
}

}  // namespace qe
