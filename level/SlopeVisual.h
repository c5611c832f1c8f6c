#pragma once
#include <vector>

#include "engine/render/WorldVisual.h"

// A grassy ramp over a convex slope collider (points relative to the object).
class SlopeVisual final : public qe::WorldVisual {
public:
    std::vector<qe::Vec2> points;

    SlopeVisual() { drawOrder = 9; }
    void Draw(const qe::WorldDrawContext& context) override;
};
