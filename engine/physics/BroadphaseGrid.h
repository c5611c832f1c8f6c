#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/Aabb.h"

namespace qe {

// Uniform grid over the plane, hashed into a table of buckets, rebuilt from scratch when asked (a counting
// sort: no allocation once warm). Entries are caller indices; a query reports each once.
class BroadphaseGrid final {
public:
    explicit BroadphaseGrid(float cellSize = 4) : _cellSize(cellSize), _inverse(1 / cellSize) {}

    // areas[i] is what index i covers; an empty area (min > max) is left out.
    void Build(const std::vector<Aabb>& areas);
    size_t IndexCount() const { return _marks.size(); }

    // Calls visit(index) for every index whose cells meet the area. Not reentrant.
    template <class F>
    void Query(const Aabb& area, F&& visit) const {
        if (_marks.empty()) return;
        if (++_stamp == 0) Restamp();
        for (uint32_t index : _huge) Visit(index, visit);
        const CellRange r = RangeOf(area);
        if (r.Count() > _starts.size()) {
            for (uint32_t index : _entries) Visit(index, visit);
            return;
        }
        for (int cy = r.y0; cy <= r.y1; ++cy)
            for (int cx = r.x0; cx <= r.x1; ++cx) {
                const uint32_t bucket = Bucket(cx, cy);
                for (uint32_t e = _starts[bucket]; e < _starts[bucket + 1]; ++e) Visit(_entries[e], visit);
            }
    }

private:
    struct CellRange {
        int x0, y0, x1, y1;
        uint64_t Count() const { return x1 < x0 || y1 < y0 ? 0 : uint64_t(x1 - x0 + 1) * uint64_t(y1 - y0 + 1); }
    };
    // Areas wider than this many cells are kept aside and visited by every query.
    static constexpr uint64_t kHugeCells = 256;

    static int CellOf(float v) {
        v = std::clamp(v, -1e8f, 1e8f);
        const int i = static_cast<int>(v);
        return i - (v < static_cast<float>(i));
    }
    CellRange RangeOf(const Aabb& a) const {
        return {CellOf(a.min.x * _inverse), CellOf(a.min.y * _inverse), CellOf(a.max.x * _inverse),
                CellOf(a.max.y * _inverse)};
    }
    uint32_t Bucket(int cx, int cy) const {
        return ((static_cast<uint32_t>(cx) * 73856093u) ^ (static_cast<uint32_t>(cy) * 19349663u)) & _mask;
    }
    template <class F>
    void Visit(uint32_t index, F& visit) const {
        if (_marks[index] == _stamp) return;
        _marks[index] = _stamp;
        visit(static_cast<int>(index));
    }
    void Restamp() const;

    float _cellSize;
    float _inverse;
    uint32_t _mask = 0;
    std::vector<uint32_t> _starts;  // bucket b holds _entries[_starts[b] .. _starts[b + 1])
    std::vector<uint32_t> _entries;
    std::vector<uint32_t> _huge;
    std::vector<uint32_t> _cursor;
    std::vector<CellRange> _ranges;
    mutable std::vector<uint32_t> _marks;
    mutable uint32_t _stamp = 0;
};

}  // namespace qe
