#pragma once
#include "engine/Math.h"

namespace kit {

// The rectangle a level is played in, in world units; an empty one means "no bounds".
struct LevelBounds {
    qe::Vec2 min{};
    qe::Vec2 max{};

    bool HasSize() const { return max.x > min.x && max.y > min.y; }
    qe::Vec2 Size() const { return max - min; }
    qe::Vec2 Center() const { return (min + max) * 0.5f; }
};

}  // namespace kit
