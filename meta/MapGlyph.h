#pragma once
#include "engine/ui/UiGraphic.h"

namespace qe {
class DrawList;
struct RectF;
}  // namespace qe

// The map's own pictograms, drawn from shapes so that no art file is needed: currencies, consumables,
// the nine boosters, menu symbols and the lock of a closed level. Fills its element's square; `color`
// tints the glyph's own colours (white keeps them).
class MapGlyph final : public qe::UiGraphic {
public:
    enum class Shape {
        Lock,
        Gem,
        Potion,
        Shield,
        Magnet,
        Material,
        Wheel,
        Gift,
        Scroll,
        Cart,
        Trophy,
        Swords,
        House,
        Heart,
        Globe,
        Gear,
        Helmet,
        Plus,
        Info,
        Check,
        Fireball,
        Snowflake,
        Lightning,
        Bomb,
        Poison,
        Haste,
        Meteor,
        Tornado,
        HolyLight,
        Castle,
        Video,
        Ring,
        Frame,
    };
    MapGlyph() { takesPointer = false; }
    explicit MapGlyph(Shape s) : shape(s) { takesPointer = false; }

    Shape shape = Shape::Lock;

    // The glyph of booster id (1 ... 9); a plus for any other id.
    static Shape BoosterShape(int id);

    void DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) override;
    void HashLook(qe::UiLook& look) const override;

private:
    void DrawMenu(qe::DrawList& list, const qe::RectF& r, qe::Color tint) const;
    void DrawItem(qe::DrawList& list, const qe::RectF& r, qe::Color tint) const;
    void DrawBooster(qe::DrawList& list, const qe::RectF& r, qe::Color tint) const;
};
