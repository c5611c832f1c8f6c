#pragma once
#include "engine/ui/UiGraphic.h"

namespace qe {
class DrawList;
struct RectF;
}  // namespace qe

// The HUD's own pictograms, drawn from shapes so that no art file is needed: a sword, a throwing knife,
// a defeated-enemy skull and a hand piece. Fills its element's rectangle in its colour.
class HudGlyph final : public qe::UiGraphic {
public:
    enum class Shape { Sword, Knife, Skull, Hand };
    HudGlyph() { takesPointer = false; }
    explicit HudGlyph(Shape s) : shape(s) { takesPointer = false; }

    Shape shape = Shape::Sword;

    void DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) override;

private:
    static void Sword(qe::DrawList& list, const qe::RectF& r, qe::Color c);
    static void Knife(qe::DrawList& list, const qe::RectF& r, qe::Color c);
    static void Skull(qe::DrawList& list, const qe::RectF& r, qe::Color c);
    static void Hand(qe::DrawList& list, const qe::RectF& r, qe::Color c);
};
