/*
 * Lays out text in window pixels and draws it through a transform back to canvas units.
 * DrawGraphic keeps the last layout with a key of its inputs, and lays out again only when the key
 * differs. Style feeds both drawing and PreferredSize, so measured and drawn text use the same
 * settings.
 */
#include "engine/ui/UiText.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiLook.h"
#include "engine/ui/UiNode.h"

namespace qe {

TextStyle UiText::Style(float canvasScale) const {
    TextStyle style;
    // Rounds to whole pixels: 36 at a scale of 0.67 is 24.12 and becomes 24.
    style.pixelSize = std::round(fontSize * canvasScale);
    style.weight = weight;
    style.align = align;
    style.verticalAlign = verticalAlign;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    return style;
}

Vec2 UiText::PreferredSize(RenderSystem& graphics, float canvasScale, float maxWidth) const {
    const Color base = color.WithAlpha(1);
    const auto runs = richText ? RichText::Parse(text, base) : std::vector<TextRun>{{text, base}};
    // Measuring happens in pixels, so the width limit is scaled up and the result scaled back
    // down. canvasScale must not be 0.
    const Vec2 px = TextLayout::Measure(graphics.Fonts(), runs, Style(canvasScale), maxWidth * canvasScale);
    return px / canvasScale;
}

void UiText::HashLook(UiLook& look) const {
    UiGraphic::HashLook(look);
    look.Mix(text);
    look.Mix(fontSize);
    // Packs the settings into one word: four bits each for weight, align and verticalAlign, then
    // bits 12 and 13 for the flags. The parts stay apart only while each enum value is below 16.
    look.Mix(static_cast<uint32_t>(weight) | static_cast<uint32_t>(align) << 4 |
             static_cast<uint32_t>(verticalAlign) << 8 | (wrap ? 4096u : 0u) | (richText ? 8192u : 0u));
    look.Mix(lineSpacing);
    look.Mix(shadowColor);
    look.Mix(shadowOffset);
    look.Mix(outlineColor);
    look.Mix(outlineWidth);
}

void UiText::DrawGraphic(const UiDrawInfo& info, const UiNode& node) {
    const Color c = DrawColor(node);
    if (c.a <= 0.001f || text.empty()) return;
    const TextStyle style = Style(info.canvasScale);
    const Vec2 box = Vec2{node.rect.w, node.rect.h} * info.canvasScale;
    // Holds what the layout depends on, so a new setting that affects layout belongs here too. The
    // colour is stored opaque, which lets a fade reuse the cached layout.
    Key key{text,
            color.WithAlpha(1),
            style.pixelSize,
            box,
            static_cast<int>(align),
            static_cast<int>(verticalAlign),
            static_cast<int>(weight),
            wrap,
            richText,
            lineSpacing};
    // The first draw always lays out: the default key has empty text, and empty text has already
    // returned above.
    if (!(key == _cachedKey)) {
        const auto runs = richText ? RichText::Parse(text, key.color) : std::vector<TextRun>{{text, key.color}};
        _cached = TextLayout::Layout(info.graphics.Fonts(), runs, style, box);
        _cachedKey = std::move(key);
    }
    if (node.clipped) info.list.PushClip(node.clip);
    // Glyphs are placed in pixels from the rectangle's top-left, y down.
    const float inv = 1.0f / info.canvasScale;
    // Pixel (0, 0) maps to the rectangle's upper left corner. At a scale of 2, a glyph 20 pixels
    // down lands 10 canvas units below Bottom().
    info.list.PushTransform(node.toPixels * Affine2D{inv, 0, 0, -inv, node.rect.x, node.rect.Bottom()});
    // The runs already carry the text colour, so the tint brings only the state's colour and the
    // final alpha.
    const Color tint{stateTint.r, stateTint.g, stateTint.b, c.a};
    const float s = info.canvasScale;
    if (outlineColor.a > 0) {
        const Color rim = outlineColor.WithAlpha(outlineColor.a * c.a);
        // A visible outline keeps at least one pixel: a width of 3 at a scale of 0.1 would round
        // to 0.
        const int w = std::max(1, static_cast<int>(std::lround(outlineWidth * s)));
        TextLayout::DrawOutline(info.list, info.graphics.Fonts(), _cached, style, w, {0, 0}, rim);
    }
    if (shadowColor.a > 0) {
        const Color shadow = shadowColor.WithAlpha(shadowColor.a * c.a);
        // The offset is y up and the glyph space y down, hence the sign: -3 at a scale of 2
        // becomes 6 pixels down.
        TextLayout::Draw(info.list, _cached, {shadowOffset.x * s, -shadowOffset.y * s}, Color::White(), &shadow);
    }
    TextLayout::Draw(info.list, _cached, {0, 0}, tint);
    info.list.PopTransform();
    if (node.clipped) info.list.PopClip();
}

}  // namespace qe
