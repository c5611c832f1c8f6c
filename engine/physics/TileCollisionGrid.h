#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/TileKind.h"
#include "engine/physics/WorldShape.h"

namespace qe {

// The solid and one-way cells of a level's tile layers. Cell (0, 0) has its lower-left corner at the
// origin; x grows right and y grows up, one cell per world unit unless told otherwise.
class TileCollisionGrid final {
public:
    TileCollisionGrid() : TileCollisionGrid(0, 0) {}
    TileCollisionGrid(int width, int height, Vec2 origin = {}, float cellSize = 1);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Origin() const { return _origin; }
    float CellSize() const { return _cellSize; }
    Aabb Bounds() const;
    Aabb CellBounds(int x, int y) const;
    int ColumnAt(float worldX) const;
    int RowAt(float worldY) const;

    // Cells outside the grid read Empty and ignore writes.
    TileKind Cell(int x, int y) const {
        return x >= 0 && y >= 0 && x < _width && y < _height ? _cells[static_cast<size_t>(y) * _width + x]
                                                             : TileKind::Empty;
    }
    void SetCell(int x, int y, TileKind kind);
    void FillRect(int x, int y, int width, int height, TileKind kind);

    // How far a box may move along one axis before a cell stops it; one-way cells stop only downward moves
    // of a box that was above them.
    float SweepX(const Aabb& box, float dx, bool& blocked) const;
    float SweepY(const Aabb& box, float dy, bool& blocked) const;

    // `direction` is a unit vector. The cell holding the origin is passed over; a one-way cell is hit only
    // through its top.
    bool CastRay(Vec2 origin, Vec2 direction, float maxDistance, bool oneWay, RayHit& hit) const;
    bool Overlaps(const WorldShape& shape, bool oneWay) const;
    TileKind KindAt(Vec2 point) const { return Cell(ColumnAt(point.x), RowAt(point.y)); }
    // The deepest cell within `slop` of the shape that holds it; one-way cells hold only from above.
    bool Touches(const WorldShape& shape, float slop, Vec2& normal, Vec2& point) const;

private:
    Vec2 ToGrid(Vec2 world) const { return (world - _origin) / _cellSize; }
    bool RowHas(int y, int x0, int x1, bool withOneWay) const;
    bool ColumnHasSolid(int x, int y0, int y1) const;
    WorldShape CellShape(int x, int y) const;

    int _width = 0;
    int _height = 0;
    Vec2 _origin{};
    float _cellSize = 1;
    std::vector<TileKind> _cells;
    WorldShape _unitCell;  // cell (0, 0); other cells are copies moved into place
};

}  // namespace qe
