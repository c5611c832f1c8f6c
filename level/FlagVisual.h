#pragma once
#include "engine/render/WorldVisual.h"

// A checkpoint flag: a furled grey banner until the hero passes, then it climbs the pole and waves green.
class FlagVisual final : public qe::WorldVisual {
public:
    FlagVisual() { drawOrder = 5; }
    void Draw(const qe::WorldDrawContext& context) override;

private:
    float _raise = 0;
    double _last = 0;
};
