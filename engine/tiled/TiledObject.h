#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/tiled/TiledCell.h"
#include "engine/tiled/TiledProperties.h"

namespace qe {

enum class TiledShape { Rectangle, Point, Ellipse, Polygon, Polyline, Text };

// An object of an object layer, in map pixels with y down, as Tiled stores it.
struct TiledObject {
    int id = 0;
    std::string name;
    // The component this object creates; from `type`, or `class` as Tiled 1.9 wrote it, or its tile's class.
    std::string className;
    TiledShape shape = TiledShape::Rectangle;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    // Degrees clockwise about (x, y).
    float rotation = 0;
    bool visible = true;
    // Polygon and polyline points relative to (x, y).
    std::vector<Vec2> points;
    // A tile object shows this tile (its bottom-left corner at (x, y)); empty otherwise.
    TiledCell tile;
    std::string text;
    // The map's values, then the tile's, then the defaults of the class from the project.
    TiledProperties properties;
};

}  // namespace qe
