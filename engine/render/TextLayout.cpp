/*
 * Turns coloured UTF-8 runs into positioned glyph quads and draws them plain, outlined or in a
 * gradient. Layout and Measure share one path: Flatten decodes the runs to coloured characters,
 * BreakLines splits these into lines using the face's advances, and the block's size follows from
 * the lines. The draw functions take a finished block, so it can be laid out once and drawn many
 * times at different origins. DrawOutline also goes back to the font cache and needs the same
 * style the block was laid out with.
 */
#include "engine/render/TextLayout.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/FontCache.h"

namespace qe {
namespace {

struct Char {
    char32_t cp;
    Color color;
};

// The width is kept equal to the sum of the advances of chars, so alignment needs no second
// measuring pass.
struct Line {
    std::vector<Char> chars;
    float width = 0;
};

// Keeps the colour on each character, so a word may span several runs and still be measured and
// wrapped as one. Each run is decoded by itself, so a multi-byte sequence cannot continue into the
// next run. NextCodepoint moves i by at least one byte, which ends the loop.
std::vector<Char> Flatten(std::span<const TextRun> runs) {
    std::vector<Char> out;
    for (const TextRun& run : runs) {
        size_t i = 0;
        while (i < run.text.size()) out.push_back({NextCodepoint(run.text, i), run.color});
    }
    return out;
}

// Sums advances over the half-open range [from, to). As a side effect it asks the face for each
// glyph in the range, which Layout relies on.
float Advance(FontFace& face, const std::vector<Char>& chars, size_t from, size_t to) {
    float w = 0;
    for (size_t i = from; i < to; ++i) w += face.GlyphFor(chars[i].cp).advance;
    return w;
}

// Greedy breaking at spaces; a word longer than the line is broken where it overflows.
std::vector<Line> BreakLines(FontFace& face, const std::vector<Char>& chars, bool wrap, float maxWidth) {
    // Starting with one line means the result is never empty, so callers can subtract one from the
    // line count, even for empty text.
    std::vector<Line> lines(1);
    size_t i = 0;
    while (i < chars.size()) {
        if (chars[i].cp == '\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        size_t end = i;
        while (end < chars.size() && chars[end].cp != ' ' && chars[end].cp != '\n') ++end;
        // Line breaks were handled above, so an empty word here can only be a space; it is taken
        // alone, which also guarantees progress.
        if (end == i) end = i + 1;  // a space
        const float w = Advance(face, chars, i, end);
        Line& line = lines.back();
        // With advances of 10 and a maxWidth of 50, "aaa bbb" reaches width 40 after the space;
        // "bbb" would make it 70, so the space is trimmed, leaving 30, and "bbb" opens a new line.
        // An empty line takes the word whatever its width, and a space never starts a new line by
        // itself.
        if (wrap && !line.chars.empty() && line.width + w > maxWidth && chars[i].cp != ' ') {
            while (!line.chars.empty() && line.chars.back().cp == ' ') {
                line.width -= face.GlyphFor(' ').advance;
                line.chars.pop_back();
            }
            lines.emplace_back();
        }
        // Fetched again because emplace_back may have reallocated the vector, leaving the
        // reference `line` dangling.
        Line& target = lines.back();
        if (target.chars.empty() && chars[i].cp == ' ' && wrap && lines.size() > 1) {
            ++i;  // no leading space on a wrapped line
            continue;
        }
        for (size_t k = i; k < end; ++k) target.chars.push_back(chars[k]);
        target.width += w;
        i = end;
    }
    return lines;
}

}  // namespace

// Needs i < s.size(). Bad input consumes a single byte, so decoding picks up again at the very
// next one.
char32_t NextCodepoint(std::string_view s, size_t& i) {
    // Plain char may be signed; going through unsigned char keeps bytes from 0x80 up positive for
    // the shifts and comparisons.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    // The lead byte's high bits give the number of continuation bytes: 0xE2 >> 4 is 14, so two
    // follow. A stray continuation byte such as 0x82 matches no pattern and gives -1.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits. For E2 82 AC: 0xE2 & 0x0F is 2, adding 0x82
    // gives 0x82, and adding 0xAC gives 0x20AC, the euro sign.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

TextBlock TextLayout::Layout(FontCache& fonts, std::span<const TextRun> runs, const TextStyle& style, Vec2 box) {
    FontFace& face = fonts.Face(static_cast<int>(std::lround(style.pixelSize)), style.weight);
    // Breaking lines measures every character except line breaks, so the glyphs have been
    // requested before their uv values are copied below.
    const auto lines = BreakLines(face, Flatten(runs), style.wrap, box.x);
    TextBlock block;
    block.texture = face.Texture();
    block.lineCount = static_cast<int>(lines.size());
    const float lineHeight = face.LineHeight() * style.lineSpacing;
    // The last line adds the plain line height, without spacing. With a line height of 40, spacing
    // 1.5 and three lines this is 40 + 60 * 2 = 160.
    const float height = face.LineHeight() + lineHeight * static_cast<float>(lines.size() - 1);
    // For a height of 160 in a box of 200, Middle starts at 20 and Bottom at 40. Text taller than
    // the box gets a negative top and sticks out above it.
    float top = 0;
    if (style.verticalAlign == TextVerticalAlign::Middle) top = (box.y - height) * 0.5f;
    if (style.verticalAlign == TextVerticalAlign::Bottom) top = box.y - height;
    float widest = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        widest = std::max(widest, line.width);
        float x = 0;
        if (style.align == TextAlign::Center) x = (box.x - line.width) * 0.5f;
        if (style.align == TextAlign::Right) x = box.x - line.width;
        // Line starts are rounded to whole pixels, because centring and spacing can give
        // fractions.
        const float y = std::round(top + lineHeight * static_cast<float>(l));
        x = std::round(x);
        for (const Char& ch : line.chars) {
            const Glyph& g = face.GlyphFor(ch.cp);
            // A glyph without width gets no quad but still moves the pen.
            if (g.width > 0)
                block.glyphs.push_back({ch.cp, {x + g.offsetX, y + g.offsetY, g.width, g.height}, g.uv, ch.color});
            x += g.advance;
        }
    }
    block.size = {widest, height};
    return block;
}

// Uses the same breaking and height formula as Layout, so the result equals the size of a block
// laid out in a box maxWidth wide. Without wrap, maxWidth has no effect.
Vec2 TextLayout::Measure(FontCache& fonts, std::span<const TextRun> runs, const TextStyle& style, float maxWidth) {
    FontFace& face = fonts.Face(static_cast<int>(std::lround(style.pixelSize)), style.weight);
    const auto lines = BreakLines(face, Flatten(runs), style.wrap, maxWidth);
    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    const float lineHeight = face.LineHeight() * style.lineSpacing;
    return {widest, face.LineHeight() + lineHeight * static_cast<float>(lines.size() - 1)};
}

void TextLayout::Draw(DrawList& list, const TextBlock& block, Vec2 origin, Color tint, const Color* overrideColor) {
    if (block.glyphs.empty()) return;
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    v.reserve(block.glyphs.size() * 4);
    idx.reserve(block.glyphs.size() * 6);
    for (const PlacedGlyph& g : block.glyphs) {
        // The override replaces the glyph's own colour, but tint still multiplies it, alpha
        // included, so a shadow fades along with its text.
        const Color base = overrideColor ? *overrideColor : g.color;
        const Color c{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
        const RectF d = g.dst.Offset(origin);
        const int k = static_cast<int>(v.size());
        v.push_back(MakeVertex({d.x, d.y}, c, {g.uv.x, g.uv.y}));
        v.push_back(MakeVertex({d.Right(), d.y}, c, {g.uv.Right(), g.uv.y}));
        v.push_back(MakeVertex({d.Right(), d.Bottom()}, c, {g.uv.Right(), g.uv.Bottom()}));
        v.push_back(MakeVertex({d.x, d.Bottom()}, c, {g.uv.x, g.uv.Bottom()}));
        // Two triangles share the diagonal from top-left to bottom-right. The second glyph has k =
        // 4 and adds 4, 5, 6 and 4, 6, 7.
        idx.insert(idx.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
    }
    list.Triangles(block.texture, v, idx);
}

void TextLayout::DrawOutline(DrawList& list, FontCache& fonts, const TextBlock& block, const TextStyle& style,
                             int outline, Vec2 origin, Color color) {
    if (block.glyphs.empty() || outline <= 0) return;
    // The outline is part of the face request, so the grown glyphs come from a different face than
    // the block's own, with their own uv values and texture.
    FontFace& face = fonts.Face(static_cast<int>(std::lround(style.pixelSize)), style.weight, outline);
    // Every grown glyph is made before any is placed: making one may grow the page, which moves the rest.
    for (const PlacedGlyph& p : block.glyphs) face.GlyphFor(p.codepoint);
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    for (const PlacedGlyph& p : block.glyphs) {
        const Glyph& g = face.GlyphFor(p.codepoint);
        if (g.width <= 0) continue;
        // The grown glyph sits `outline` pixels up and left of the plain one.
        const float x = origin.x + p.dst.x - static_cast<float>(outline);
        const float y = origin.y + p.dst.y - static_cast<float>(outline);
        const int k = static_cast<int>(v.size());
        v.push_back(MakeVertex({x, y}, color, {g.uv.x, g.uv.y}));
        v.push_back(MakeVertex({x + g.width, y}, color, {g.uv.Right(), g.uv.y}));
        v.push_back(MakeVertex({x + g.width, y + g.height}, color, {g.uv.Right(), g.uv.Bottom()}));
        v.push_back(MakeVertex({x, y + g.height}, color, {g.uv.x, g.uv.Bottom()}));
        idx.insert(idx.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
    }
    list.Triangles(face.Texture(), v, idx);
}

void TextLayout::DrawGradient(DrawList& list, const TextBlock& block, Vec2 origin, Color top, Color bottom) {
    if (block.glyphs.empty()) return;
    // The gradient spans the actual glyph rectangles, not the line heights, so the end colours
    // fall on the outermost glyph edges. The glyphs' own colours are not used.
    float y0 = block.glyphs.front().dst.y, y1 = block.glyphs.front().dst.Bottom();
    for (const PlacedGlyph& g : block.glyphs) {
        y0 = std::min(y0, g.dst.y);
        y1 = std::max(y1, g.dst.Bottom());
    }
    // Works in block coordinates, so the origin does not shift the colours. From y0 = 10 to y1 =
    // 50, y = 30 gives the even mix. The minimum span of 1 prevents a division by zero.
    const auto at = [&](float y) { return Lerp(top, bottom, Clamp01((y - y0) / std::max(1.0f, y1 - y0))); };
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    for (const PlacedGlyph& g : block.glyphs) {
        const RectF d = g.dst.Offset(origin);
        const Color ct = at(g.dst.y), cb = at(g.dst.Bottom());
        const int k = static_cast<int>(v.size());
        v.push_back(MakeVertex({d.x, d.y}, ct, {g.uv.x, g.uv.y}));
        v.push_back(MakeVertex({d.Right(), d.y}, ct, {g.uv.Right(), g.uv.y}));
        v.push_back(MakeVertex({d.Right(), d.Bottom()}, cb, {g.uv.Right(), g.uv.Bottom()}));
        v.push_back(MakeVertex({d.x, d.Bottom()}, cb, {g.uv.x, g.uv.Bottom()}));
        idx.insert(idx.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
    }
    list.Triangles(block.texture, v, idx);
}

}  // namespace qe
