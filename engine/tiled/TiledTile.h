#pragma once
#include <string>

#include "engine/tiled/TiledProperties.h"

namespace qe {

// A tile of a tileset that carries data: a class, properties, or its own image in an image-collection tileset.
struct TiledTile {
    int id = 0;
    std::string className;
    std::string image;
    TiledProperties properties;
};

}  // namespace qe
