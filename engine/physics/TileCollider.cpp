/*
 * Gives the whole grid's bounds as one box, ignoring its cells.
 */
#include "engine/physics/TileCollider.h"

namespace qe {

void TileCollider::BuildShape(WorldShape& out) const {
    const Aabb b = _grid.Bounds();
    out.SetBox(b.Center(), b.Size() * 0.5f);
}

}  // namespace qe
