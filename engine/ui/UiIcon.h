#pragma once
#include "engine/render/RectF.h"
#include "engine/ui/UiGraphic.h"

namespace qe {

// A small vector pictogram that fills its element's rectangle: no art files needed for the
// everyday symbols of a game's screens.
class UiIcon final : public UiGraphic {
public:
    enum class Shape { Play, Pause, Gear, SoundOn, SoundOff, Close, Star, Coin, Heart, Check, ArrowLeft, ArrowRight };
    UiIcon() { takesPointer = false; }
    explicit UiIcon(Shape s) : shape(s) { takesPointer = false; }

    Shape shape = Shape::Play;

    void DrawGraphic(const UiDrawInfo& info, const UiNode& node) override;
    void HashLook(UiLook& look) const override;

private:
    void DrawGear(DrawList& list, Vec2 c, float r, Color color);
    void DrawSpeaker(DrawList& list, RectF r, Color color, bool on);
    void DrawStar(DrawList& list, Vec2 c, float r, Color color);
};

}  // namespace qe
