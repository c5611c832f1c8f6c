#pragma once
#include "engine/ui/UiGraphic.h"

namespace qe {
class DrawList;
struct RectF;
}  // namespace qe

// The hero panel's pictograms, drawn from shapes: the potion flask, the shield, the horseshoe magnet,
// a heart with a plus (buying health) and the hero's head. Fills its element's square.
class ConsumableGlyph final : public qe::UiGraphic {
public:
    enum class Shape { Potion, Shield, Magnet, HeartPlus, Head };
    ConsumableGlyph() { takesPointer = false; }
    explicit ConsumableGlyph(Shape s) : shape(s) { takesPointer = false; }

    Shape shape = Shape::Potion;

    void DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) override;
    void HashLook(qe::UiLook& look) const override;

private:
    static void Potion(qe::DrawList& list, const qe::RectF& r, qe::Color c);
    static void Shield(qe::DrawList& list, const qe::RectF& r, qe::Color c);
    static void Magnet(qe::DrawList& list, const qe::RectF& r, qe::Color c);
    static void HeartPlus(qe::DrawList& list, const qe::RectF& r, qe::Color c);
    static void Head(qe::DrawList& list, const qe::RectF& r, qe::Color c);
};
