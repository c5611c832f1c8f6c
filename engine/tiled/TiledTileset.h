#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/tiled/TiledProperties.h"
#include "engine/tiled/TiledTile.h"

namespace qe {

// A tileset as the map uses it, embedded or read from an external .tsj file.
struct TiledTileset {
    uint32_t firstGid = 1;
    std::string name;
    std::string className;
    // The external file as the map names it; empty for an embedded tileset.
    std::string source;
    int tileWidth = 0;
    int tileHeight = 0;
    int tileCount = 0;
    int columns = 0;
    int margin = 0;
    int spacing = 0;
    // The image as written (relative to the tileset's file) and resolved against the map's folder.
    std::string image;
    std::filesystem::path imagePath;
    int imageWidth = 0;
    int imageHeight = 0;
    TiledProperties properties;
    // Only the tiles that carry data, sorted by id.
    std::vector<TiledTile> tiles;

    // The data of the tile with this local id, or nullptr.
    const TiledTile* Tile(int localId) const;
    // One past the largest global id of this tileset.
    uint32_t EndGid() const;
    bool Contains(uint32_t gid) const { return gid >= firstGid && gid < EndGid(); }
};

}  // namespace qe
