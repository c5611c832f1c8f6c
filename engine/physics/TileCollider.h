#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/TileCollisionGrid.h"

namespace qe {

// Puts a tile collision grid into the world: bodies land on it, rays and overlap queries see its cells,
// and triggers report it as the collider they touch. The grid is placed by its own origin; the object's
// transform does not move it, but its layer, tag and enabled state count as for any collider.
class TileCollider final : public Collider {
public:
    explicit TileCollider(TileCollisionGrid grid = {}) : Collider(true), _grid(std::move(grid)) {}

    TileCollisionGrid& Grid() { return _grid; }
    const TileCollisionGrid& Grid() const { return _grid; }
    void BuildShape(WorldShape& out) const override;

private:
    TileCollisionGrid _grid;
};

}  // namespace qe
