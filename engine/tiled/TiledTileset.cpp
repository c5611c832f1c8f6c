#include "engine/tiled/TiledTileset.h"

#include <algorithm>

namespace qe {

const TiledTile* TiledTileset::Tile(int localId) const {
    auto it = std::lower_bound(tiles.begin(), tiles.end(), localId,
                               [](const TiledTile& tile, int id) { return tile.id < id; });
    return it != tiles.end() && it->id == localId ? &*it : nullptr;
}

uint32_t TiledTileset::EndGid() const {
    // An image collection may keep ids past its count after tiles were removed.
    const int last = tiles.empty() ? -1 : tiles.back().id;
    return firstGid + static_cast<uint32_t>(std::max(tileCount, last + 1));
}

}  // namespace qe
