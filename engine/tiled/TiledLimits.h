#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/BoundedJson.h"

namespace qe {

// What a map, tileset or project file may hold. Maps will come from a server, so every size a file declares
// is checked against these before anything is allocated for it; a file past one is refused with its name.
// The README lists them for level authors.
struct TiledLimits {
    // A map, tileset or project file.
    static constexpr size_t kMaxFileBytes = 8u << 20;
    // Arrays and objects inside arrays and objects (a group layer takes two).
    static constexpr int kMaxJsonDepth = 64;
    static constexpr size_t kMaxJsonValues = 2'000'000;
    // Map and tile layer sides, in tiles, and the cells of one layer and of all layers together.
    static constexpr int kMaxSide = 16384;
    static constexpr size_t kMaxLayerCells = 1u << 20;
    static constexpr size_t kMaxMapCells = 4u << 20;
    static constexpr int kMaxGroupDepth = 16;
    static constexpr size_t kMaxLayers = 1024;
    static constexpr size_t kMaxObjects = 10'000;
    static constexpr size_t kMaxPointsPerObject = 4096;
    static constexpr size_t kMaxPoints = 100'000;
    // Custom properties in one list, and classes nested in classes.
    static constexpr size_t kMaxProperties = 512;
    static constexpr int kMaxClassDepth = 16;
    static constexpr size_t kMaxProjectTypes = 4096;
    static constexpr size_t kMaxTilesets = 256;
    // Local tile ids of one tileset, and the highest global id (the top four bits of a cell are flips).
    static constexpr int kMaxTileId = 1 << 20;
    static constexpr uint32_t kMaxGid = 0x0FFFFFFFu;
    // Coordinates, sizes and float properties beyond this many pixels or units are refused: nothing in a level
    // is that large, and such values would no longer fit the float the game keeps them in.
    static constexpr double kMaxMagnitude = 1e7;

    static JsonLimits Json() { return {kMaxFileBytes, kMaxJsonDepth, kMaxJsonValues}; }
};

}  // namespace qe
