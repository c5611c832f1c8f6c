#pragma once
#include "engine/physics/LayerSet.h"

namespace qe {

class SceneObject;

// What a ray cast or an overlap query may report.
struct QueryFilter {
    LayerSet layers = LayerSet::All();
    bool triggers = false;  // report trigger colliders too
    bool oneWay = true;     // report one-way tiles and colliders (a controller dropping through clears it)
    // A ray that starts inside a shape reports it at distance 0 with the normal against the ray;
    // otherwise that shape is passed over.
    bool hitsFromInside = false;
    const SceneObject* ignore = nullptr;  // the colliders of this object are left out (usually the caster)

    static QueryFilter Layers(LayerSet layers) {
        QueryFilter f;
        f.layers = layers;
        return f;
    }
};

}  // namespace qe
