/*
 * Changes the layer matrix, writing both rows so that it stays symmetric.
 */
#include "engine/physics/CollisionMatrix.h"

namespace qe {

void CollisionMatrix::Set(int a, int b, bool interacts) {
    if (!Valid(a) || !Valid(b)) return;
    if (interacts) {
        _rows[a] |= 1u << b;
        _rows[b] |= 1u << a;
    } else {
        _rows[a] &= ~(1u << b);
        _rows[b] &= ~(1u << a);
    }
}

void CollisionMatrix::SetAll(int layer, bool interacts) {
    // Covers the layer's meeting with itself too.
    for (int other = 0; other < LayerSet::kLayerCount; ++other) Set(layer, other, interacts);
}

}  // namespace qe
