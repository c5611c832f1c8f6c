#pragma once
#include <cstdint>

namespace qe {

// The built-in 5x7 font: one row of five bits per byte (bit 4 is the left column), seven rows a glyph.
// Lower-case letters draw as capitals; anything else outside printable ASCII draws as a box.
const uint8_t* BitmapGlyphRows(char32_t codepoint);
constexpr int kBitmapGlyphWidth = 5;
constexpr int kBitmapGlyphHeight = 7;

}  // namespace qe
