#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/FontFace.h"
#include "engine/render/RectF.h"

namespace qe {

class DrawList;
class FontCache;

// A piece of text in one colour (UTF-8). Rich text is a list of these.
struct TextRun {
    std::string text;
    Color color = Color::White();
};

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float pixelSize = 32;  // em size in pixels
    FontWeight weight = FontWeight::Regular;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = false;         // break lines at spaces to fit the box's width
    float lineSpacing = 1.0f;  // multiple of the face's line height
};

struct PlacedGlyph {
    char32_t codepoint = 0;
    TextureId texture = kNoTexture;  // its glyph page
    RectF dst;                       // pixels relative to the box's top-left
    RectF uv;
    Color color;
};

// Text laid out into a box (pixels, y down): glyph quads from one face's pages.
struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size;  // extent of the laid-out lines
    int lineCount = 0;
};

class TextLayout final {
public:
    // Lays the runs out in a box of boxSize pixels. Explicit "\n" breaks a line.
    static TextBlock Layout(FontCache& fonts, std::span<const TextRun> runs, const TextStyle& style, Vec2 boxSize);
    static Vec2 Measure(FontCache& fonts, std::span<const TextRun> runs, const TextStyle& style, float maxWidth);
    // Draws the block with its top-left at origin (in the DrawList's current space). Colours are
    // multiplied by tint; a shadow pass passes its own colour through `overrideColor`.
    static void Draw(DrawList& list, const TextBlock& block, Vec2 origin, Color tint = Color::White(),
                     const Color* overrideColor = nullptr);
    // Draws the block's glyphs grown by `outline` pixels all round, in one colour: a rim under the text.
    static void DrawOutline(DrawList& list, FontCache& fonts, const TextBlock& block, const TextStyle& style,
                            int outline, Vec2 origin, Color color);
    // Draws every glyph in a vertical gradient over the block's height (logos, headings).
    static void DrawGradient(DrawList& list, const TextBlock& block, Vec2 origin, Color top, Color bottom);
};

// Decodes one UTF-8 code point at text[i] and advances i (invalid bytes read as U+FFFD).
char32_t NextCodepoint(std::string_view text, size_t& i);

}  // namespace qe
