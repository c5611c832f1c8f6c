/*
 * Turns indexed triangles and premultiplied images into pixels of a PixelTarget. DrawBatches walks
 * the batches, works out each one's clip box and sends index pairs that look like sprites to
 * TryQuad; what that refuses goes to Triangle, which asks Span for the covered columns of every
 * row. Kept layers take another way: FindRuns sorts their pixels once, and Composite then copies
 * or blends them. Nothing is remembered between calls, and rows are counted from the frame's top
 * and start at firstRow, so bands of one frame can be drawn on several threads.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qe {
namespace {

// Pixel index of a coordinate; far-off geometry is clamped rather than overflowing the conversion.
inline int Px(float v) { return static_cast<int>(std::clamp(v, -1.0e6f, 1.0e6f)); }

// Takes a premultiplied source with channels in 0..255. Only the upper end is capped, so the
// channels must not be negative. Half-covered white over white gives 128 + 255 * 127/255 = 255.
inline uint32_t Over(uint32_t dst, float r, float g, float b, float a) {
    const float k = 1.0f - a * (1.0f / 255.0f);
    const float dr = static_cast<float>((dst >> 16) & 0xFF), dg = static_cast<float>((dst >> 8) & 0xFF),
                db = static_cast<float>(dst & 0xFF), da = static_cast<float>(dst >> 24);
    const auto c = [](float v) { return static_cast<uint32_t>(std::min(255.0f, v + 0.5f)); };
    return c(a + da * k) << 24 | c(r + dr * k) << 16 | c(g + dg * k) << 8 | c(b + db * k);
}

// Premultiplied source over destination in integers, two channels at a time: d * (255 - sa) / 255,
// rounded, plus the source.
inline uint32_t OverPremultiplied(uint32_t dst, uint32_t src) {
    // Each channel sits in a 16-bit lane, and 255 * 255 + 128 = 65153 still fits, so the lanes
    // never carry into each other. Adding the high byte back before the shift divides by 255 with
    // rounding: 200 * 127 + 128 = 25528, plus 99 is 25627, and its high byte is 100 (99.6
    // exactly).
    const uint32_t k = 255 - (src >> 24);
    uint32_t rb = (dst & 0x00FF00FFu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((dst >> 8) & 0x00FF00FFu) * k + 0x00800080u;
    // Alpha and green already end up in the high byte of their lanes, which is their place in the
    // pixel, so they are masked but not shifted down.
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    // A plain addition is enough as long as the source is premultiplied: no channel exceeds its
    // alpha, and the destination was scaled to at most 255 minus that alpha.
    return src + (rb | ag);
}

// A row's span [x0, x1) inside the three edges, from each edge's crossing of the row's centre line.
bool Span(const float ex[3], const float ey[3], const float ec[3], float y, int& x0, int& x1) {
    float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
    for (int k = 0; k < 3; ++k) {
        // Edge value at (x, y) = ex * x + ey * y + ec, inside where >= 0.
        const float at = ey[k] * y + ec[k];
        // A horizontal edge has no crossing to divide by; the whole row lies on one side of it.
        if (std::fabs(ex[k]) < 1e-12f) {
            if (at < 0) return false;
            continue;
        }
        const float cross = -at / ex[k];
        // With a positive ex the value grows to the right, so the crossing bounds the span on the
        // left; otherwise it bounds it on the right.
        if (ex[k] > 0)
            lo = std::max(lo, cross);
        else
            hi = std::min(hi, cross);
    }
    // A pixel counts when its centre is inside. Both ends round alike, so where two triangles
    // share a slanted edge the pixel goes to one of them: a crossing at 7.5 ends the left span
    // before column 7 and starts the right one at 7.
    x0 = Px(std::ceil(lo - 0.5f));
    x1 = Px(std::ceil(hi - 0.5f));
    return x1 > x0;
}

}  // namespace

void SoftwareRasterizer::Clear(const PixelTarget& t, uint32_t pixel) {
    // Height is the end row counted from the top of the buffer, not the number of rows in the
    // band. Pixels between width and pitch are left alone.
    for (int y = std::max(0, t.firstRow); y < t.height; ++y)
        std::fill_n(t.pixels + static_cast<size_t>(y) * t.pitch, t.width, pixel);
}

void SoftwareRasterizer::Composite(const PixelTarget& t, const uint32_t* image, int w, int h, int x, int y,
                                   bool opaque) {
    const int x0 = std::max(0, x), y0 = std::max({0, t.firstRow, y}), x1 = std::min(t.width, x + w),
              y1 = std::min(t.height, y + h);
    for (int row = y0; row < y1; ++row) {
        // Where the image begins left of the target or above the band, its cut part is skipped: at
        // x = -5 reading starts at column 5.
        const uint32_t* src = image + static_cast<size_t>(row - y) * w + (x0 - x);
        uint32_t* dst = t.pixels + static_cast<size_t>(row) * t.pitch + x0;
        if (opaque) {
            std::memcpy(dst, src, static_cast<size_t>(x1 - x0) * 4);
            continue;
        }
        for (int col = x0; col < x1; ++col, ++src, ++dst) {
            const uint32_t s = *src, sa = s >> 24;
            if (sa == 0) continue;
            if (sa == 255) {
                *dst = s;
                continue;
            }
            *dst = Over(*dst, static_cast<float>((s >> 16) & 0xFF), static_cast<float>((s >> 8) & 0xFF),
                        static_cast<float>(s & 0xFF), static_cast<float>(sa));
        }
    }
}

// For a row with alphas 0, 255, 255, 128, 0 this stores a copy run {1, 2} and a blend run {3, 1}.
// The result describes these pixels only and must be found again when they change.
void SoftwareRasterizer::FindRuns(const uint32_t* image, int w, int h, Runs& out) {
    out.runs.clear();
    out.rowFirst.assign(static_cast<size_t>(h) + 1, 0);
    for (int y = 0; y < h; ++y) {
        out.rowFirst[static_cast<size_t>(y)] = static_cast<uint32_t>(out.runs.size());
        const uint32_t* row = image + static_cast<size_t>(y) * w;
        for (int x = 0; x < w;) {
            const uint32_t a = row[x] >> 24;
            if (a == 0) {
                ++x;
                continue;
            }
            // The first pixel decides the kind of the run, which ends at a clear pixel or one of
            // the other kind, so a copy run never holds a pixel that needs blending.
            const bool blend = a != 255;
            const int start = x;
            while (x < w && (row[x] >> 24) != 0 && ((row[x] >> 24) != 255) == blend) ++x;
            out.runs.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(x - start), blend});
        }
    }
    // The extra entry closes the last row, so that readers can use rowFirst[y + 1] for every row.
    out.rowFirst[static_cast<size_t>(h)] = static_cast<uint32_t>(out.runs.size());
}

void SoftwareRasterizer::Composite(const PixelTarget& t, const uint32_t* image, int w, int h, int x, int y,
                                   const Runs& runs) {
    const int y0 = std::max({0, t.firstRow, y}), y1 = std::min(t.height, y + h);
    // Runs made for another height, or emptied ones, would be indexed out of range; nothing is
    // drawn then.
    if (static_cast<int>(runs.rowFirst.size()) != h + 1) return;
    for (int row = y0; row < y1; ++row) {
        const uint32_t* src = image + static_cast<size_t>(row - y) * w;
        uint32_t* dst = t.pixels + static_cast<size_t>(row) * t.pitch;
        for (uint32_t i = runs.rowFirst[static_cast<size_t>(row - y)];
             i < runs.rowFirst[static_cast<size_t>(row - y) + 1]; ++i) {
            const Run& run = runs.runs[i];
            const int from = std::max(0, x + static_cast<int>(run.start));
            const int to = std::min(t.width, x + static_cast<int>(run.start + run.length));
            // A run beyond the left or right side has no pixels left, and a negative length would
            // turn into a huge size in the copy below.
            if (to <= from) continue;
            if (!run.blend) {
                std::memcpy(dst + from, src + (from - x), static_cast<size_t>(to - from) * 4);
                continue;
            }
            for (int col = from; col < to; ++col) dst[col] = OverPremultiplied(dst[col], src[col - x]);
        }
    }
}

void SoftwareRasterizer::DrawBatches(const DrawList& list, const TextureBank& textures, uint32_t first, uint32_t end,
                                     Vec2 offset, const PixelTarget& target) {
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    for (uint32_t b = first; b < end; ++b) {
        const DrawBatch& batch = list.Batches()[b];
        // The box starts at firstRow, and both TryQuad and Triangle stay inside it; that keeps a
        // band from writing into the rows above.
        int l = 0, t = std::max(0, target.firstRow), r = target.width, btm = target.height;
        if (batch.clipped) {
            // Clip rectangles are in the list's coordinates like the vertices, so they need the
            // same shift. They are rounded to whole pixels, so clip borders are not antialiased.
            l = std::max(l, Px(std::round(batch.clip.x - offset.x)));
            t = std::max(t, Px(std::round(batch.clip.y - offset.y)));
            r = std::min(r, Px(std::round(batch.clip.Right() - offset.x)));
            btm = std::min(btm, Px(std::round(batch.clip.Bottom() - offset.y)));
            if (r <= l || btm <= t) continue;
        }
        const TextureBank::Entry* texture = batch.texture == kNoTexture ? nullptr : textures.Get(batch.texture);
        const Clip clip{l, t, r, btm};
        const uint32_t endIndex = batch.firstIndex + batch.indexCount;
        // One or two indices left over at the end of a batch are ignored.
        for (uint32_t i = batch.firstIndex; i + 2 < endIndex; i += 3) {
            // Quads come as (k, k+1, k+2), (k, k+2, k+3).
            if (texture && i + 5 < endIndex) {
                const int k = indices[i];
                if (indices[i + 1] == k + 1 && indices[i + 2] == k + 2 && indices[i + 3] == k &&
                    indices[i + 4] == k + 2 && indices[i + 5] == k + 3 &&
                    TryQuad(target, &vertices[static_cast<size_t>(k)], offset, *texture, clip)) {
                    // The quad used six indices: three are skipped here and three by the loop. If
                    // TryQuad refuses, only the first triangle is drawn now and the second comes
                    // on the next turn.
                    i += 3;
                    continue;
                }
            }
            Corner c[3];
            for (int k = 0; k < 3; ++k) {
                const DrawVertex& v = vertices[static_cast<size_t>(indices[i + k])];
                const float a = v.a;
                // Colour is premultiplied before it is interpolated, as Over expects: red 200 at
                // alpha 128 becomes about 100.4.
                c[k] = {
                    v.x - offset.x, v.y - offset.y, v.r * a / 255.0f, v.g * a / 255.0f, v.b * a / 255.0f, a, v.u, v.v};
            }
            Triangle(target, c, texture, clip);
        }
    }
}

// False means that nothing was drawn and the caller must draw the triangles. True means the quad
// is dealt with, even if it covered no pixel.
bool SoftwareRasterizer::TryQuad(const PixelTarget& target, const DrawVertex* q, Vec2 offset,
                                 const TextureBank::Entry& texture, Clip clip) {
    const auto same = [](const DrawVertex& a, const DrawVertex& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    // The corners must run around the rectangle with 0-1 and 2-3 as its horizontal sides. The
    // texture may be mirrored but not turned, so u has to follow x and v has to follow y.
    if (q[0].y != q[1].y || q[2].y != q[3].y || q[0].x != q[3].x || q[1].x != q[2].x) return false;
    if (q[0].u != q[3].u || q[1].u != q[2].u || q[0].v != q[1].v || q[2].v != q[3].v) return false;
    if (!same(q[0], q[1]) || !same(q[0], q[2]) || !same(q[0], q[3])) return false;
    float x0 = q[0].x - offset.x, x1 = q[2].x - offset.x, y0 = q[0].y - offset.y, y1 = q[2].y - offset.y;
    float u0 = q[0].u, u1 = q[2].u, v0 = q[0].v, v1 = q[2].v;
    // The texture coordinates change places together with the positions, which keeps mirroring: x
    // from 30 to 10 with u 0..1 becomes 10 to 30 with u 1..0, and du is negative.
    if (x1 < x0) std::swap(x0, x1), std::swap(u0, u1);
    if (y1 < y0) std::swap(y0, y1), std::swap(v0, v1);
    // Too thin to show, and the divisions for du and dv need a real extent.
    if (x1 - x0 < 1e-3f || y1 - y0 < 1e-3f) return true;
    // The same pixel centre rule as in Span, so neighbouring quads neither overlap nor leave a
    // gap: 10.3 to 12.6 covers columns 10, 11 and 12.
    const int px0 = std::max(clip.l, Px(std::ceil(x0 - 0.5f)));
    const int px1 = std::min(clip.r, Px(std::ceil(x1 - 0.5f)));
    const int py0 = std::max(clip.t, Px(std::ceil(y0 - 0.5f)));
    const int py1 = std::min(clip.b, Px(std::ceil(y1 - 0.5f)));
    const PixelImage& img = texture.image;
    const float du = (u1 - u0) / (x1 - x0) * img.width, dv = (v1 - v0) / (y1 - y0) * img.height;
    // texel x texel alpha x vertex colour x vertex alpha, all bytes: one factor of 1/255 for each but the first.
    constexpr float k3 = 1.0f / (255.0f * 255.0f * 255.0f);
    // The texel's colour and alpha are multiplied in per pixel below. With all four factors at 255
    // the product is 255 again, which is the range Over takes.
    const float ca = q[0].a, cr = q[0].r * ca * k3, cg = q[0].g * ca * k3, cb = q[0].b * ca * k3, cA = ca / 255.0f;
    const bool plain = q[0].r == 255 && q[0].g == 255 && q[0].b == 255 && q[0].a == 255;
    for (int y = py0; y < py1; ++y) {
        // The row's centre picks one texel row for the whole line. Coordinates outside the image
        // stick to its border instead of wrapping.
        const int ty = std::clamp(static_cast<int>(v0 * img.height + (y + 0.5f - y0) * dv), 0, img.height - 1);
        const uint8_t* texRow = img.At(0, ty);
        uint32_t* row = target.pixels + static_cast<size_t>(y) * target.pitch;
        // Measured from the quad's real left side, not from the clipped one, so clipping does not
        // shift the texture: with x0 = 10, px0 = 20, u0 = 0 and du = 0.5 it starts at texel 5.25.
        float u = u0 * img.width + (px0 + 0.5f - x0) * du;
        for (int x = px0; x < px1; ++x, u += du) {
            const uint8_t* t = texRow + std::clamp(static_cast<int>(u), 0, img.width - 1) * 4;
            if (t[3] == 0) continue;
            if (plain && t[3] == 255) {  // an opaque texel under a white tint is copied as it is
                row[x] = 0xFF000000u | static_cast<uint32_t>(t[0]) << 16 | static_cast<uint32_t>(t[1]) << 8 | t[2];
                continue;
            }
            const float a = t[3] * cA;
            const float k = t[3];
            row[x] = Over(row[x], t[0] * cr * k, t[1] * cg * k, t[2] * cb * k, a);
        }
    }
    return true;
}

void SoftwareRasterizer::Triangle(const PixelTarget& target, const Corner c[3], const TextureBank::Entry* texture,
                                  Clip clip) {
    const int clipL = clip.l, clipT = clip.t, clipR = clip.r, clipB = clip.b;
    const float area = (c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y);
    // A triangle without area covers nothing, and its inverse would blow up the weights.
    if (std::fabs(area) < 1e-6f) return;
    // The sign turns the edges of either winding so that inside is >= 0; mirrored triangles are
    // drawn too.
    const float sign = area > 0 ? 1.0f : -1.0f, inv = 1.0f / std::fabs(area);
    // Edge k lies opposite corner k; its value is that corner's barycentric weight times the area.
    float ex[3], ey[3], ec[3];
    for (int k = 0; k < 3; ++k) {
        const Corner& p = c[(k + 1) % 3];
        const Corner& q = c[(k + 2) % 3];
        // For corners (0,0), (10,0), (0,10) the area term is 100 and edge 0 is -10x - 10y + 100:
        // 100 at corner 0 and zero along the opposite side. In the row centred on 2.5 it crosses
        // zero at x = 7.5.
        ex[k] = -(q.y - p.y) * sign;
        ey[k] = (q.x - p.x) * sign;
        ec[k] = -(ex[k] * p.x + ey[k] * p.y);
    }
    // The bounding box may be a pixel too generous; Span decides what is really covered.
    const int top = std::max(clipT, Px(std::floor(std::min({c[0].y, c[1].y, c[2].y}))));
    const int bottom = std::min(clipB, Px(std::ceil(std::max({c[0].y, c[1].y, c[2].y}))));
    const int left = std::max(clipL, Px(std::floor(std::min({c[0].x, c[1].x, c[2].x}))));
    const int right = std::min(clipR, Px(std::ceil(std::max({c[0].x, c[1].x, c[2].x}))));
    const bool flat = !texture && c[0].r == c[1].r && c[1].r == c[2].r && c[0].g == c[1].g && c[1].g == c[2].g &&
                      c[0].b == c[1].b && c[1].b == c[2].b && c[0].a == c[1].a && c[1].a == c[2].a;
    // Alpha below half a step would round to nothing.
    if (flat && c[0].a < 0.5f) return;
    // Whether the colour changes along x at all: if not, each row is one colour.
    bool rowFlat = !texture;
    // Sums each channel's change per pixel along x. It must stay under a thousandth of a step,
    // because the colour at the span's first pixel is then used for the whole row.
    for (int ch = 0; ch < 4 && rowFlat; ++ch) {
        const auto value = [&](int k) { return ch == 0 ? c[k].r : ch == 1 ? c[k].g : ch == 2 ? c[k].b : c[k].a; };
        rowFlat = std::fabs((ex[0] * value(0) + ex[1] * value(1) + ex[2] * value(2)) * inv) < 1e-3f;
    }
    const int tw = texture ? texture->image.width : 0, th = texture ? texture->image.height : 0;
    for (int y = top; y < bottom; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        int x0 = left, x1 = right;
        if (!Span(ex, ey, ec, py, x0, x1)) continue;
        x0 = std::max(x0, left);
        x1 = std::min(x1, right);
        uint32_t* row = target.pixels + static_cast<size_t>(y) * target.pitch;
        if (flat) {
            // This alpha rounds to 255, so the old pixels need not be read.
            if (c[0].a >= 254.5f) {
                const uint32_t p = 0xFF000000u | static_cast<uint32_t>(c[0].r + 0.5f) << 16 |
                                   static_cast<uint32_t>(c[0].g + 0.5f) << 8 | static_cast<uint32_t>(c[0].b + 0.5f);
                std::fill(row + x0, row + x1, p);
            } else {
                for (int x = x0; x < x1; ++x) row[x] = Over(row[x], c[0].r, c[0].g, c[0].b, c[0].a);
            }
            continue;
        }
        // Barycentric weights at the span's first pixel centre, stepped along the row.
        const float px = static_cast<float>(x0) + 0.5f;
        float w[3], dw[3];
        for (int k = 0; k < 3; ++k) {
            // Scaled by the inverse area, the three weights add up to 1 and mix the corner values
            // directly.
            w[k] = (ex[k] * px + ey[k] * py + ec[k]) * inv;
            dw[k] = ex[k] * inv;
        }
        if (rowFlat) {
            // Vertical gradients (skies, shades) keep one colour along a row.
            const float r = w[0] * c[0].r + w[1] * c[1].r + w[2] * c[2].r,
                        g = w[0] * c[0].g + w[1] * c[1].g + w[2] * c[2].g;
            const float b = w[0] * c[0].b + w[1] * c[1].b + w[2] * c[2].b,
                        a = w[0] * c[0].a + w[1] * c[1].a + w[2] * c[2].a;
            if (a >= 254.5f) {
                std::fill(row + x0, row + x1,
                          0xFF000000u | static_cast<uint32_t>(r + 0.5f) << 16 | static_cast<uint32_t>(g + 0.5f) << 8 |
                              static_cast<uint32_t>(b + 0.5f));
            } else if (a > 0.5f) {
                for (int x = x0; x < x1; ++x) row[x] = Over(row[x], r, g, b, a);
            }
            continue;
        }
        // Colour and texture coordinates stepped along the row rather than weighed again at every pixel.
        float r = w[0] * c[0].r + w[1] * c[1].r + w[2] * c[2].r, g = w[0] * c[0].g + w[1] * c[1].g + w[2] * c[2].g;
        float b = w[0] * c[0].b + w[1] * c[1].b + w[2] * c[2].b, a = w[0] * c[0].a + w[1] * c[1].a + w[2] * c[2].a;
        const float dr = dw[0] * c[0].r + dw[1] * c[1].r + dw[2] * c[2].r,
                    dg = dw[0] * c[0].g + dw[1] * c[1].g + dw[2] * c[2].g;
        const float db = dw[0] * c[0].b + dw[1] * c[1].b + dw[2] * c[2].b,
                    da = dw[0] * c[0].a + dw[1] * c[1].a + dw[2] * c[2].a;
        if (!texture) {
            // Repeated adding gathers small rounding errors, hence the cap at 255 before the
            // channels are packed.
            for (int x = x0; x < x1; ++x, r += dr, g += dg, b += db, a += da) {
                if (a >= 254.5f)  // opaque: stored without blending
                    row[x] = 0xFF000000u | static_cast<uint32_t>(std::min(255.0f, r + 0.5f)) << 16 |
                             static_cast<uint32_t>(std::min(255.0f, g + 0.5f)) << 8 |
                             static_cast<uint32_t>(std::min(255.0f, b + 0.5f));
                else if (a > 0.5f)
                    row[x] = Over(row[x], r, g, b, a);
            }
            continue;
        }
        float u = w[0] * c[0].u + w[1] * c[1].u + w[2] * c[2].u, v = w[0] * c[0].v + w[1] * c[1].v + w[2] * c[2].v;
        const float du = dw[0] * c[0].u + dw[1] * c[1].u + dw[2] * c[2].u,
                    dv = dw[0] * c[0].v + dw[1] * c[1].v + dw[2] * c[2].v;
        for (int x = x0; x < x1; ++x, r += dr, g += dg, b += db, a += da, u += du, v += dv) {
            // The nearest texel is taken, with coordinates held at the image's border.
            const int tx = std::clamp(static_cast<int>(u * tw), 0, tw - 1);
            const int ty = std::clamp(static_cast<int>(v * th), 0, th - 1);
            const uint8_t* texel = texture->image.At(tx, ty);
            if (texel[3] == 0) continue;
            // The vertex colour already carries its own alpha but the texel does not, so k brings
            // in the texel's alpha as well: red 255 with texel red 128 at alpha 128 gives about
            // 64.
            const float ta = texel[3] * (1.0f / 255.0f), k = ta * (1.0f / 255.0f);
            const float pa = a * ta;
            if (pa > 0.5f) row[x] = Over(row[x], r * texel[0] * k, g * texel[1] * k, b * texel[2] * k, pa);
        }
    }
}

}  // namespace qe
