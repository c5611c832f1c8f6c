/*
 * Answers queries on a loaded map: layers by name, tiles by global id, and objects by id or class.
 * Layer and object queries walk the layer tree depth first, and tile queries rely on the tilesets
 * being sorted by firstGid. Returned pointers point into the map, so they last only while its
 * vectors stay unchanged.
 */
#include "engine/tiled/TiledMap.h"

#include <algorithm>

namespace qe {
namespace {

const TiledLayer* FindIn(const std::vector<TiledLayer>& layers, std::string_view name) {
    for (const TiledLayer& layer : layers) {
        // A group is tested before its children, and its whole subtree before its next sibling.
        if (layer.name == name) return &layer;
        if (const TiledLayer* found = FindIn(layer.layers, name)) return found;
    }
    return nullptr;
}

void VisitIn(const std::vector<TiledLayer>& layers,
             const std::function<void(const TiledLayer&, const TiledObject&)>& visit) {
    for (const TiledLayer& layer : layers) {
        for (const TiledObject& object : layer.objects) visit(layer, object);
        VisitIn(layer.layers, visit);
    }
}

}  // namespace

const TiledLayer* TiledMap::FindLayer(std::string_view name) const { return FindIn(layers, name); }

const TiledTileset* TiledMap::TilesetOf(uint32_t gid) const {
    if (gid == 0) return nullptr;
    // Finds the first tileset starting after gid, then steps back one. With first gids 1 and 101,
    // gid 50 stops at 101 and steps back to 1. Contains then rejects ids past that tileset's end.
    auto it = std::upper_bound(tilesets.begin(), tilesets.end(), gid,
                               [](uint32_t id, const TiledTileset& set) { return id < set.firstGid; });
    if (it == tilesets.begin()) return nullptr;
    --it;
    return it->Contains(gid) ? &*it : nullptr;
}

const TiledTile* TiledMap::TileOf(uint32_t gid) const {
    const TiledTileset* set = TilesetOf(gid);
    return set ? set->Tile(static_cast<int>(gid - set->firstGid)) : nullptr;
}

const TiledObject* TiledMap::FindObject(int id) const {
    const TiledObject* found = nullptr;
    ForEachObject([&](const TiledLayer&, const TiledObject& object) {
        // The walk cannot stop early, so `found` guards the first match.
        if (!found && object.id == id) found = &object;
    });
    return found;
}

std::vector<const TiledObject*> TiledMap::ObjectsOfClass(std::string_view className) const {
    std::vector<const TiledObject*> found;
    ForEachObject([&](const TiledLayer&, const TiledObject& object) {
        if (object.className == className) found.push_back(&object);
    });
    return found;
}

void TiledMap::ForEachObject(const std::function<void(const TiledLayer&, const TiledObject&)>& visit) const {
    VisitIn(layers, visit);
}

}  // namespace qe
