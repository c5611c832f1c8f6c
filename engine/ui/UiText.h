#pragma once
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/UiGraphic.h"

namespace qe {

// Text laid out in its element's rectangle. Sizes are in canvas units (a 1080-high reference screen),
// so text keeps its proportion on every screen. Rich colour tags are read unless richText is off.
class UiText final : public UiGraphic {
public:
    UiText() { takesPointer = false; }

    std::string text;
    float fontSize = 36;
    FontWeight weight = FontWeight::Regular;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;
    bool richText = true;
    float lineSpacing = 1;
    Color shadowColor = Color::Clear();  // a drop shadow drawn under the text
    Vec2 shadowOffset{0, -3};
    Color outlineColor = Color::Clear();  // a rim around every glyph, for text over busy art
    float outlineWidth = 3;

    void DrawGraphic(const UiDrawInfo& info, const UiNode& node) override;
    void HashLook(UiLook& look) const override;
    // Size the text needs at this canvas scale (canvas units), for layouts that fit their content.
    Vec2 PreferredSize(RenderSystem& graphics, float canvasScale, float maxWidth = 1e6f) const;

private:
    struct Key {
        std::string text;
        Color color;
        float pixelSize = 0;
        Vec2 box;
        int align = 0, verticalAlign = 0, weight = 0;
        bool wrap = false, rich = false;
        float lineSpacing = 1;
        bool operator==(const Key&) const = default;
    };
    TextStyle Style(float canvasScale) const;
    Key _cachedKey;
    TextBlock _cached;
};

}  // namespace qe
