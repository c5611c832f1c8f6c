/*
 * Bounds-checked cell lookup that also copes with a cells vector shorter than width * height, such
 * as none.
 */
#include "engine/tiled/TiledLayer.h"

namespace qe {

TiledCell TiledLayer::Cell(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const size_t index = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    return index < cells.size() ? cells[index] : TiledCell{};
}

}  // namespace qe
