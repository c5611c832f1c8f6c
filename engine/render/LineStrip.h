#pragma once
#include <vector>

#include "engine/render/WorldVisual.h"

namespace qe {

// A line through points given in the object's space (a rope, a laser, an aiming guide).
class LineStrip final : public WorldVisual {
public:
    std::vector<Vec2> points;
    float width = 0.08f;  // world units
    Color color = Color::White();
    bool closed = false;

    void Draw(const WorldDrawContext& context) override;
};

}  // namespace qe
