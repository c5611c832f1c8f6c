#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tiled/TiledLayer.h"
#include "engine/tiled/TiledProperties.h"
#include "engine/tiled/TiledTileset.h"

namespace qe {

// A loaded orthogonal map: everything the level builder needs, checked against the project's types.
struct TiledMap {
    // The map's name as the loader was given it; errors and logs use it.
    std::string file;
    int width = 0;
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    std::string className;
    TiledProperties properties;
    // Sorted by first gid.
    std::vector<TiledTileset> tilesets;
    // In drawing order; groups keep their children unless the loader flattened them.
    std::vector<TiledLayer> layers;

    // The first layer of that name at any depth, or nullptr.
    const TiledLayer* FindLayer(std::string_view name) const;
    const TiledTileset* TilesetOf(uint32_t gid) const;
    // The data of the tile a gid shows, or nullptr when that tile carries none.
    const TiledTile* TileOf(uint32_t gid) const;
    const TiledObject* FindObject(int id) const;
    std::vector<const TiledObject*> ObjectsOfClass(std::string_view className) const;
    // Every object of every object layer at any depth, in drawing order.
    void ForEachObject(const std::function<void(const TiledLayer&, const TiledObject&)>& visit) const;
};

}  // namespace qe
