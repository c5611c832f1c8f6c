#pragma once
#include <cstdint>

namespace qe {

// One tile of a tile layer (or the tile of a tile object): the global tile id with Tiled's flip bits taken off.
struct TiledCell {
    static constexpr uint32_t kFlippedHorizontally = 0x80000000u;
    static constexpr uint32_t kFlippedVertically = 0x40000000u;
    static constexpr uint32_t kFlippedDiagonally = 0x20000000u;
    static constexpr uint32_t kRotatedHexagonal120 = 0x10000000u;
    static constexpr uint32_t kFlagBits = 0xF0000000u;

    uint32_t gid = 0;
    // The flip bits as Tiled stores them (the top four bits of the raw id).
    uint32_t flags = 0;

    static constexpr TiledCell FromRaw(uint32_t raw) { return {raw & ~kFlagBits, raw & kFlagBits}; }
    constexpr uint32_t Raw() const { return gid | flags; }
    constexpr bool Empty() const { return gid == 0; }
    constexpr bool FlippedHorizontally() const { return (flags & kFlippedHorizontally) != 0; }
    constexpr bool FlippedVertically() const { return (flags & kFlippedVertically) != 0; }
    // Swaps x and y before the other flips: with them it gives the 90° rotations.
    constexpr bool FlippedDiagonally() const { return (flags & kFlippedDiagonally) != 0; }
    constexpr bool RotatedHexagonal120() const { return (flags & kRotatedHexagonal120) != 0; }
    constexpr bool operator==(const TiledCell&) const = default;
};

}  // namespace qe
