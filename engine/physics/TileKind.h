#pragma once
#include <cstdint>

namespace qe {

// What a cell of a tile collision grid is made of. One-way cells block only what comes down on their top.
enum class TileKind : uint8_t { Empty, Solid, OneWay };

}  // namespace qe
