#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/tiled/TiledCell.h"
#include "engine/tiled/TiledObject.h"
#include "engine/tiled/TiledProperties.h"

namespace qe {

enum class TiledLayerKind { Tile, Object, Image, Group };

// A layer of a map. Which of cells, objects, image and layers is used depends on `kind`.
struct TiledLayer {
    TiledLayerKind kind = TiledLayerKind::Tile;
    int id = 0;
    // A flattened layer is named "Group/Layer" after the groups it was in.
    std::string name;
    std::string className;
    bool visible = true;
    float opacity = 1;
    // In pixels; a flattened layer's offset includes its groups'.
    Vec2 offset;
    TiledProperties properties;

    int width = 0;
    int height = 0;
    // Row-major, top row first: cells[y * width + x].
    std::vector<TiledCell> cells;
    std::vector<TiledObject> objects;
    std::string image;
    std::vector<TiledLayer> layers;

    // An empty cell outside the layer.
    TiledCell Cell(int x, int y) const;
};

}  // namespace qe
