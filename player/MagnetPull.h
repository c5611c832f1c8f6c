#pragma once
#include "engine/Math.h"

namespace qe {
class SceneObject;
}

// The magnet's pull on a pickup: toward the hero at `speed`, once it is within `range`.
class MagnetPull final {
public:
    static void Step(qe::SceneObject& item, const qe::SceneObject* hero, float range, float speed, float dt);
};
