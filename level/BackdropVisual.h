#pragma once
#include "engine/render/WorldVisual.h"
#include "kit/LevelBounds.h"

// The sky behind a level: a gradient, the sun, drifting clouds and three layers of hills that slide past
// slower the farther they are. Themes: 0 meadow, 1 forest, 2 dusk.
class BackdropVisual final : public qe::WorldVisual {
public:
    int theme = 0;
    kit::LevelBounds area;

    BackdropVisual() { drawLayer = qe::DrawLayer::Background; }
    static qe::Color SkyTop(int theme);
    static qe::Color SkyBottom(int theme);

    void Draw(const qe::WorldDrawContext& context) override;

private:
    void DrawHills(qe::DrawList& list, const qe::RectF& view, float parallax, float base, float amplitude,
                   float wavelength, qe::Color color, int seed) const;
    void DrawClouds(qe::DrawList& list, const qe::RectF& view) const;
    void DrawTrees(qe::DrawList& list, const qe::RectF& view, float parallax, float base, qe::Color color) const;
};
