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
    struct Hills {
        float parallax, base, amplitude, wavelength;
        qe::Color color;
        int seed;
    };
    struct Layer;
    static constexpr float kStripPixels = 384;  // width of a kept strip of a parallax layer

    static float HillLine(const qe::RectF& view, float parallax, float base);
    static Layer LayerAt(const qe::WorldDrawContext& context, float parallax, float line);
    // The layer's strips across the screen, each kept as an image: `up` and `down` are how far the art
    // reaches above and below the layer's line; drawStrip(u0, u1) draws the layer between u0 and u1.
    template <class DrawStrip>
    void DrawStrips(const qe::WorldDrawContext& context, const Layer& layer, uint64_t id, float up, float down,
                    uint32_t look, DrawStrip&& drawStrip) const;
    // `coveredFrom`: window row from which nearer layers are known to hide this one (nothing drawn there).
    void DrawHills(const qe::WorldDrawContext& context, const Layer& layer, const Hills& hills,
                   float coveredFrom) const;
    void DrawClouds(const qe::WorldDrawContext& context) const;
    void DrawTrees(const qe::WorldDrawContext& context, const Layer& layer, qe::Color color) const;
};
