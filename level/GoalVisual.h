#pragma once
#include "engine/render/WorldVisual.h"

// The victory point: a striped finish gate with a glowing star that bursts when the hero arrives.
class GoalVisual final : public qe::WorldVisual {
public:
    GoalVisual() { drawOrder = 4; }
    void Draw(const qe::WorldDrawContext& context) override;

private:
    double _reachedAt = -1;
};
