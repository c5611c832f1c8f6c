/*
 * Packs layers into one 32-bit word, so that testing and combining sets are plain bit operations.
 * Operations return a new set and leave their operands as they were.
 */
#pragma once
#include <cstdint>
#include <initializer_list>

namespace qe {

// A set of physics layers (0-31), used as the mask of a query or a row of the collision matrix.
class LayerSet final {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kDefaultLayer = 0;

    constexpr LayerSet() = default;
    // Takes a mask, not a layer number: LayerSet(3) holds layers 0 and 1, while LayerSet{3} picks
    // the list constructor and holds layer 3 alone.
    constexpr explicit LayerSet(uint32_t bits) : _bits(bits) {}
    constexpr LayerSet(std::initializer_list<int> layers) {
        for (int layer : layers) _bits |= Bit(layer);
    }
    static constexpr LayerSet All() { return LayerSet(~0u); }
    static constexpr LayerSet None() { return LayerSet(0u); }
    static constexpr LayerSet Only(int layer) { return LayerSet(Bit(layer)); }

    constexpr bool Contains(int layer) const { return (_bits & Bit(layer)) != 0; }
    constexpr LayerSet With(int layer) const { return LayerSet(_bits | Bit(layer)); }
    constexpr LayerSet Without(int layer) const { return LayerSet(_bits & ~Bit(layer)); }
    constexpr LayerSet operator|(LayerSet o) const { return LayerSet(_bits | o._bits); }
    constexpr LayerSet operator&(LayerSet o) const { return LayerSet(_bits & o._bits); }
    constexpr bool Empty() const { return _bits == 0; }
    constexpr uint32_t Bits() const { return _bits; }
    constexpr bool operator==(const LayerSet&) const = default;

private:
    // A number outside 0-31 gives no bit, which also avoids an undefined shift: Contains(32) is
    // false and With(32) changes nothing.
    static constexpr uint32_t Bit(int layer) {
        return layer >= 0 && layer < kLayerCount ? (1u << static_cast<unsigned>(layer)) : 0u;
    }
    uint32_t _bits = 0;
};

}  // namespace qe
