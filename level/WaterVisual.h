#pragma once
#include "engine/render/WorldVisual.h"
#include "level/LevelTheme.h"

// Water filling a box (a pit's bottom, a pond): a rippling surface with a lit edge and glints, and a
// body that turns from clear to deep. It is drawn in front of the hero and enemies, so what falls in
// sinks out of sight.
class WaterVisual final : public qe::WorldVisual {
public:
    qe::Vec2 size{4, 2};  // the box, its origin at the middle of the bottom edge
    LevelTheme theme = LevelTheme::Meadow;

    WaterVisual() { drawOrder = 38; }
    void Draw(const qe::WorldDrawContext& context) override;
};
