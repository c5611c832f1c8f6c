#pragma once
#include "engine/ui/UiGraphic.h"

// The pictograms of the level's rewards and purchases, drawn from shapes: a gem, a health potion, a shield
// and a checkpoint flag.
// Fills its element's rectangle; its colour tints the drawing.
class RewardGlyph final : public qe::UiGraphic {
public:
    enum class Shape { Gem, Potion, Shield, Flag };
    RewardGlyph() { takesPointer = false; }
    explicit RewardGlyph(Shape s) : shape(s) { takesPointer = false; }

    Shape shape = Shape::Gem;

    void DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) override;
    void HashLook(qe::UiLook& look) const override;
};
