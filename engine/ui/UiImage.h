#pragma once
#include <optional>

#include "engine/render/SpriteRegion.h"
#include "engine/ui/UiFill.h"
#include "engine/ui/UiGraphic.h"

namespace qe {

// A sprite or, without one, a shape: a rounded rectangle with an optional vertical gradient,
// outline and soft drop shadow (the default look of panels and buttons).
class UiImage final : public UiGraphic {
public:
    enum class Mode { Simple, Sliced, Filled };

    const SpriteRegion* sprite = nullptr;
    Mode mode = Mode::Simple;
    FillMode fillMode = FillMode::Horizontal;
    float fillFraction = 1;
    bool fillReversed = false;    // linear fills: from the right or the top
    float fillStartDegrees = 90;  // radial fills start straight up
    bool fillClockwise = true;
    float slicedScale = 1;  // canvas units per border pixel of a sliced sprite

    // Shape look (no sprite).
    float cornerRadius = 0;
    std::optional<Color> gradientBottom;  // colour at the bottom edge; `color` is at the top
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0, -8};
    float shadowBlur = 18;  // canvas units

    void DrawGraphic(const UiDrawInfo& info, const UiNode& node) override;
    void HashLook(UiLook& look) const override;

private:
    void DrawShape(const UiDrawInfo& info, RectF rect, Color c);
    void DrawSprite(const UiDrawInfo& info, RectF rect, Color c);
    void DrawSliced(const UiDrawInfo& info, RectF rect, Color c);
    void DrawFill(const UiDrawInfo& info, RectF rect, RectF uv, TextureId texture, Color c);
};

}  // namespace qe
