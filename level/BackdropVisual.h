#pragma once
#include "engine/render/WorldVisual.h"
#include "kit/LevelBounds.h"
#include "level/BackdropLooks.h"
#include "level/LevelTheme.h"

// The backdrop behind a level: its theme's sky picture, clouds, and parallax layers that slide past
// slower the farther they are (hills, tree rows, cave ceilings, giant trunks, a river). The layers are
// kept as images in strips and only copied while the camera moves; see BackdropLooks for each theme.
class BackdropVisual final : public qe::WorldVisual {
public:
    LevelTheme theme = LevelTheme::Meadow;
    kit::LevelBounds area;

    BackdropVisual() { drawLayer = qe::DrawLayer::Background; }
    static qe::Color SkyTop(LevelTheme theme);
    static qe::Color SkyBottom(LevelTheme theme);

    void Draw(const qe::WorldDrawContext& context) override;

private:
    struct Layer;
    static constexpr float kStripPixels = 384;  // width of a kept strip of a parallax layer

    static float HillLine(const qe::RectF& view, float parallax, float base);
    static Layer LayerAt(const qe::WorldDrawContext& context, float parallax, float line);
    // The layer's strips across the screen, each kept as an image: `up` and `down` are how far the art
    // reaches above and below the layer's line; drawStrip(u0, u1) draws the layer between u0 and u1.
    template <class DrawStrip>
    void DrawStrips(const qe::WorldDrawContext& context, const Layer& layer, uint64_t id, float up, float down,
                    uint32_t look, DrawStrip&& drawStrip) const;
    uint32_t LookOf(int part) const;

    void DrawSky(const qe::WorldDrawContext& context, const BackdropLook& look) const;
    void DrawClouds(const qe::WorldDrawContext& context, const BackdropLook& look, float low, float high,
                    uint64_t salt) const;
    // `coveredFrom`: window row from which nearer layers are known to hide this one (nothing drawn there).
    void DrawHills(const qe::WorldDrawContext& context, const Layer& layer, const BackdropLayer& hills, int index,
                   float coveredFrom) const;
    void DrawTrees(const qe::WorldDrawContext& context, const Layer& layer, const BackdropLayer& trees,
                   int index) const;
    void DrawCeiling(const qe::WorldDrawContext& context, const Layer& layer, const BackdropLayer& ceiling,
                     int index) const;
    void DrawTrunks(const qe::WorldDrawContext& context, const Layer& layer, const BackdropLayer& trunks,
                    int index) const;
    void DrawGlints(const qe::WorldDrawContext& context, const Layer& layer, float depth) const;
    void DrawMotes(const qe::WorldDrawContext& context, const BackdropLook& look) const;
};
