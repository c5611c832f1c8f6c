#pragma once
#include <algorithm>

#include "engine/Math.h"
#include "engine/render/RectF.h"

// Shared by the drawn icons: a glyph is laid out on the square that fits its rect, in fractions of its side
// (y up), and every colour of it is tinted by the graphic's own colour.
namespace glyph {

inline qe::Color Times(qe::Color a, qe::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

inline qe::Vec2 At(const qe::RectF& r, float fx, float fy) {
    const float s = std::min(r.w, r.h);
    const qe::Vec2 c = r.Center();
    return {c.x + (fx - 0.5f) * s, c.y + (fy - 0.5f) * s};
}

}  // namespace glyph
