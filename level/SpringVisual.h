#pragma once
#include "engine/render/WorldVisual.h"

// A spring pad that squashes and rebounds each time it launches something.
class SpringVisual final : public qe::WorldVisual {
public:
    float width = 1;

    SpringVisual() { drawOrder = 15; }
    void Draw(const qe::WorldDrawContext& context) override;

private:
    double _bounceAt = -10;
};
