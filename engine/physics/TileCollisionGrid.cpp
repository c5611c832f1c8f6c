/*
 * Stores one tile kind per square cell and answers sweeps, ray casts, overlap and touch tests
 * against the cells. The work is done in cell units, so lengths are divided by the cell size on
 * the way in and multiplied on the way out. The sweeps stop a box at the first blocking column or
 * row ahead of it, the ray steps from cell to cell, and the shape tests visit the cells under the
 * shape's bounds. In sweeps, rays and Touches a one-way cell counts only from above.
 */
#include "engine/physics/TileCollisionGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/ShapeGeometry.h"

namespace qe {
namespace {

// Boxes flush with a cell edge must not count as inside it; this much (in cells) is forgiven.
constexpr float kEps = 1e-4f;
constexpr float kInf = std::numeric_limits<float>::infinity();

// Clamped first so that a body falling forever cannot overflow the conversion.
int Floor(float v) { return static_cast<int>(std::floor(std::clamp(v, -1e8f, 1e8f))); }
int Ceil(float v) { return static_cast<int>(std::ceil(std::clamp(v, -1e8f, 1e8f))); }

// Narrows the ray's span to the part between 0 and size on one axis: p -2, d 1 and size 10 turn a
// span of 0 to 5 into 2 to 5. A ray along the slab has no crossings, so only its position counts.
bool ClipSlab(float p, float d, float size, float& tEnter, float& tExit) {
    if (d == 0) return p >= 0 && p <= size;
    float t1 = -p / d, t2 = (size - p) / d;
    if (t1 > t2) std::swap(t1, t2);
    tEnter = std::max(tEnter, t1);
    tExit = std::min(tExit, t2);
    return tEnter <= tExit;
}

// For boxes with a gap between them lo exceeds hi, and the result is the middle of the gap.
Vec2 MiddleOfOverlap(const Aabb& a, const Aabb& b) {
    const Vec2 lo{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    const Vec2 hi{std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)};
    return (lo + hi) * 0.5f;
}

}  // namespace

// _cells is sized from the clamped members, so those must be initialised before it. A negative
// size gives an empty grid.
TileCollisionGrid::TileCollisionGrid(int width, int height, Vec2 origin, float cellSize)
    : _width(std::max(0, width)),
      _height(std::max(0, height)),
      _origin(origin),
      _cellSize(cellSize > 0 ? cellSize : 1),
      _cells(static_cast<size_t>(_width) * _height, TileKind::Empty) {
    const float h = _cellSize * 0.5f;
    _unitCell = WorldShape::Box(_origin + Vec2{h, h}, {h, h});
}

Aabb TileCollisionGrid::Bounds() const {
    return {_origin, _origin + Vec2{static_cast<float>(_width), static_cast<float>(_height)} * _cellSize};
}

Aabb TileCollisionGrid::CellBounds(int x, int y) const {
    const Vec2 lo = _origin + Vec2{static_cast<float>(x), static_cast<float>(y)} * _cellSize;
    return {lo, lo + Vec2{_cellSize, _cellSize}};
}

// Floors rather than truncates, so a position just left of the origin is column -1, not 0.
int TileCollisionGrid::ColumnAt(float worldX) const { return Floor((worldX - _origin.x) / _cellSize); }
int TileCollisionGrid::RowAt(float worldY) const { return Floor((worldY - _origin.y) / _cellSize); }

// Cells outside are ignored, which lets FillRect hang over the edge.
void TileCollisionGrid::SetCell(int x, int y, TileKind kind) {
    if (x >= 0 && y >= 0 && x < _width && y < _height) _cells[static_cast<size_t>(y) * _width + x] = kind;
}

void TileCollisionGrid::FillRect(int x, int y, int width, int height, TileKind kind) {
    for (int j = y; j < y + height; ++j)
        for (int i = x; i < x + width; ++i) SetCell(i, j, kind);
}

bool TileCollisionGrid::RowHas(int y, int x0, int x1, bool withOneWay) const {
    for (int x = std::max(0, x0); x <= std::min(_width - 1, x1); ++x) {
        const TileKind kind = Cell(x, y);
        if (kind == TileKind::Solid || (withOneWay && kind == TileKind::OneWay)) return true;
    }
    return false;
}

bool TileCollisionGrid::ColumnHasSolid(int x, int y0, int y1) const {
    for (int y = std::max(0, y0); y <= std::min(_height - 1, y1); ++y)
        if (Cell(x, y) == TileKind::Solid) return true;
    return false;
}

float TileCollisionGrid::SweepX(const Aabb& box, float dx, bool& blocked) const {
    blocked = false;
    if (dx == 0 || _cells.empty()) return dx;
    const Vec2 lo = ToGrid(box.min), hi = ToGrid(box.max);
    const float g = dx / _cellSize;
    // A box from 2 to 3 spans only row 2. Without kEps, rounding could add the floor it stands on,
    // which would then block it sideways.
    const int y0 = Floor(lo.y + kEps), y1 = Ceil(hi.y - kEps) - 1;
    if (g > 0) {
        // Starts at the first column not yet reached, so cells the box is already in do not hold
        // it. With hi.x 3.4 and g 2, columns 4 and 5 are tried, and a wall in 5 allows 1.6 cells.
        for (int x = std::max(0, Ceil(hi.x - kEps)); x < _width && x < hi.x + g; ++x)
            if (ColumnHasSolid(x, y0, y1)) {
                blocked = true;
                return (x - hi.x) * _cellSize;
            }
    } else {
        for (int x = std::min(_width - 1, Floor(lo.x + kEps) - 1); x >= 0 && x + 1 > lo.x + g; --x)
            if (ColumnHasSolid(x, y0, y1)) {
                blocked = true;
                return (x + 1 - lo.x) * _cellSize;
            }
    }
    return dx;
}

float TileCollisionGrid::SweepY(const Aabb& box, float dy, bool& blocked) const {
    blocked = false;
    if (dy == 0 || _cells.empty()) return dy;
    const Vec2 lo = ToGrid(box.min), hi = ToGrid(box.max);
    const float g = dy / _cellSize;
    const int x0 = Floor(lo.x + kEps), x1 = Ceil(hi.x - kEps) - 1;
    if (g < 0) {
        // Only rows whose top lies between the old and the new bottom: a one-way cell the box is already
        // inside (it came up through it) lets it fall on.
        for (int y = std::min(_height - 1, Floor(lo.y + kEps) - 1); y >= 0 && y + 1 > lo.y + g; --y)
            if (RowHas(y, x0, x1, true)) {
                blocked = true;
                // From a bottom at 2.5 with g -1, row 1 has its top at 2, so the move is cut to
                // -0.5 cells.
                return (y + 1 - lo.y) * _cellSize;
            }
    } else {
        for (int y = std::max(0, Ceil(hi.y - kEps)); y < _height && y < hi.y + g; ++y)
            if (RowHas(y, x0, x1, false)) {
                blocked = true;
                return (y - hi.y) * _cellSize;
            }
    }
    return dy;
}

bool TileCollisionGrid::CastRay(Vec2 origin, Vec2 d, float maxDistance, bool oneWay, RayHit& hit) const {
    if (_cells.empty() || !(maxDistance >= 0) || !(std::fabs(d.x) + std::fabs(d.y) > 0)) return false;
    const Vec2 g = ToGrid(origin);
    float tEnter = 0, tExit = maxDistance / _cellSize;
    if (!ClipSlab(g.x, d.x, static_cast<float>(_width), tEnter, tExit) ||
        !ClipSlab(g.y, d.y, static_cast<float>(_height), tEnter, tExit))
        return false;
    // Stepping back a hair makes a ray that starts on a cell edge enter the cell ahead of it.
    const Vec2 start = g + d * (tEnter - kEps);
    int x = Floor(start.x), y = Floor(start.y);
    const int stepX = d.x > 0 ? 1 : -1, stepY = d.y > 0 ? 1 : -1;
    // Ray lengths at which the next column and row edges are crossed; an axis the ray does not
    // move along gets infinity and is not picked.
    float nextX = d.x > 0 ? (x + 1 - g.x) / d.x : d.x < 0 ? (x - g.x) / d.x : kInf;
    float nextY = d.y > 0 ? (y + 1 - g.y) / d.y : d.y < 0 ? (y - g.y) / d.y : kInf;
    const float deltaX = d.x != 0 ? std::fabs(1 / d.x) : kInf, deltaY = d.y != 0 ? std::fabs(1 / d.y) : kInf;
    // Each turn crosses the nearer edge and then tests the cell behind it, so a cell the ray
    // starts well inside is passed over. An exact corner takes the row first. The walk may step
    // just past the grid's edge, so Cell must accept such coordinates.
    for (;;) {
        float t = 0;
        Vec2 normal;
        if (nextX < nextY) {
            t = nextX;
            x += stepX;
            nextX += deltaX;
            normal = {static_cast<float>(-stepX), 0};
        } else {
            t = nextY;
            y += stepY;
            nextY += deltaY;
            normal = {0, static_cast<float>(-stepY)};
        }
        if (!(t <= tExit)) return false;
        const TileKind kind = Cell(x, y);
        // A normal.y above 0 means the ray came down through the cell's top.
        if (kind == TileKind::Solid || (kind == TileKind::OneWay && oneWay && normal.y > 0)) {
            // The step back can leave t a hair below 0.
            hit.distance = std::max(t, 0.0f) * _cellSize;
            hit.point = origin + d * hit.distance;
            hit.normal = normal;
            hit.tile = true;
            hit.cellX = x;
            hit.cellY = y;
            hit.cellKind = kind;
            return true;
        }
    }
}

WorldShape TileCollisionGrid::CellShape(int x, int y) const {
    WorldShape cell = _unitCell;
    cell.Translate(Vec2{static_cast<float>(x), static_cast<float>(y)} * _cellSize);
    return cell;
}

bool TileCollisionGrid::Overlaps(const WorldShape& shape, bool oneWay) const {
    const Vec2 lo = ToGrid(shape.bounds.min), hi = ToGrid(shape.bounds.max);
    // Ceil minus 1 leaves out a cell that is only touched: a box from 2 to 3 covers column 2
    // alone.
    const int x0 = std::max(0, Floor(lo.x)), x1 = std::min(_width - 1, Ceil(hi.x) - 1);
    const int y0 = std::max(0, Floor(lo.y)), y1 = std::min(_height - 1, Ceil(hi.y) - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const TileKind kind = Cell(x, y);
            if (kind == TileKind::Empty || (kind == TileKind::OneWay && !oneWay)) continue;
            Vec2 normal;
            // For an axis-aligned shape the cell range is already the exact answer.
            if (shape.axisAligned || Separation(CellShape(x, y), shape, normal) < 0) return true;
        }
    return false;
}

bool TileCollisionGrid::Touches(const WorldShape& shape, float slop, Vec2& normal, Vec2& point) const {
    const Aabb area = shape.bounds.Expanded(slop);
    const Vec2 lo = ToGrid(area.min), hi = ToGrid(area.max);
    const int x0 = std::max(0, Floor(lo.x)), x1 = std::min(_width - 1, Ceil(hi.x) - 1);
    const int y0 = std::max(0, Floor(lo.y)), y1 = std::min(_height - 1, Ceil(hi.y) - 1);
    float best = kInf;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const TileKind kind = Cell(x, y);
            if (kind == TileKind::Empty) continue;
            const Aabb cell = CellBounds(x, y);
            Vec2 n;
            const float sep =
                shape.axisAligned ? BoxSeparation(cell, shape.bounds, n) : Separation(CellShape(x, y), shape, n);
            if (sep > slop || sep >= best) continue;
            // The normal must be within about 45 degrees of up and the shape's bottom no more than
            // slop under the top: with top 3 and slop 0.01, a bottom at 2.995 counts and one at
            // 2.98 does not. Tested before best is stored, so a rejected cell cannot hide a solid
            // one.
            if (kind == TileKind::OneWay && (n.y < 0.7f || shape.bounds.min.y < cell.max.y - slop)) continue;
            best = sep;
            normal = n;
            point = MiddleOfOverlap(cell, shape.bounds);
        }
    // best is still infinite when no cell qualified; normal and point are then left as they were.
    return best <= slop;
}

}  // namespace qe
