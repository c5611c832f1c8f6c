#pragma once
#include <array>
#include <cstdint>

#include "engine/physics/LayerSet.h"

namespace qe {

// Which layers meet which: a pair of layers that does not interact neither collides nor triggers.
// Symmetric; every pair interacts until told otherwise.
class CollisionMatrix final {
public:
    CollisionMatrix() { _rows.fill(~0u); }

    bool Interacts(int a, int b) const { return Valid(a) && Valid(b) && (_rows[a] >> b & 1u) != 0; }
    void Set(int a, int b, bool interacts);
    // Every layer meets this one (or none does).
    void SetAll(int layer, bool interacts);
    LayerSet PartnersOf(int layer) const { return Valid(layer) ? LayerSet(_rows[layer]) : LayerSet::None(); }

private:
    static bool Valid(int layer) { return layer >= 0 && layer < LayerSet::kLayerCount; }
    std::array<uint32_t, LayerSet::kLayerCount> _rows{};
};

}  // namespace qe
