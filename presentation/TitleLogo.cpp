#include "presentation/TitleLogo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/ui/UiNode.h"

using qe::Color;
using qe::DrawList;
using qe::Vec2;

namespace {
Color Rgb(int r, int g, int b, float a = 1) { return Color::FromBytes(r, g, b).WithAlpha(a); }
}  // namespace

void TitleLogo::DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) {
    const float alpha = DrawColor(node).a;
    if (alpha <= 0.001f) return;
    // The logo floats: it is drawn on whole pixels, as a kept layer is shown, so the sword and the kept
    // letters move together.
    const qe::RectF bounds = node.PixelBounds();
    const Vec2 snap{std::round(bounds.x) - bounds.x, std::round(bounds.y) - bounds.y};
    const qe::Affine2D toSnapped = qe::Affine2D{1, 0, 0, 1, snap.x, snap.y} * node.toPixels;
    // The sword is a few shapes, drawn each frame: kept with the letters, its diagonal would make the
    // layer half as large again.
    info.list.PushTransform(toSnapped);
    DrawSword(info.list, node.rect, alpha);
    info.list.PopTransform();
    // The letters are dozens of outlines: kept as one texture, just the size of what they cover.
    const uint32_t version = 1 + static_cast<uint32_t>(std::lround(bounds.w) * 1000 + std::lround(alpha * 100));
    // Measured once for each size in whole pixels (a fade changes nothing of where they reach, and a
    // floating logo's size wavers in the last digits).
    if (const Vec2 size{std::round(bounds.w), std::round(bounds.h)}; size != _lettersMeasuredAt) {
        qe::DrawList scratch;
        DrawLetters(scratch, node.toPixels, info, node, 1);
        _lettersExtent = PaintedExtent(scratch, info.graphics.Textures(), {bounds.x, bounds.y});
        _lettersMeasuredAt = size;
    }
    const qe::RectF e = _lettersExtent;
    info.list.BeginCached(reinterpret_cast<uintptr_t>(this), version,
                          {bounds.x + snap.x + e.x, bounds.y + snap.y + e.y, e.w, e.h});
    DrawLetters(info.list, toSnapped, info, node, alpha);
    info.list.EndCached();
    info.list.PushTransform(node.toPixels);
    const float t = static_cast<float>(GetWorld().Time().realTime);
    const qe::RectF r = node.rect;
    const Vec2 spots[3] = {{r.x + r.w * 0.13f, r.y + r.h * 0.78f},
                           {r.x + r.w * 0.9f, r.y + r.h * 0.7f},
                           {r.x + r.w * 0.52f, r.y + r.h * 0.2f}};
    for (int i = 0; i < 3; ++i) {
        const float pulse = 0.5f + 0.5f * std::sin(t * 2.1f + i * 2.0f);
        DrawGlint(info.list, spots[i], r.h * (0.08f + 0.05f * pulse), alpha * (0.4f + 0.6f * pulse));
    }
    info.list.PopTransform();
}

qe::RectF TitleLogo::PaintedExtent(const qe::DrawList& list, const qe::TextureBank& textures, Vec2 origin) {
    const auto& vertices = list.Vertices();
    if (vertices.empty()) return {};
    float l = vertices[0].x, r = l, t = vertices[0].y, b = t;
    for (const qe::DrawVertex& v : vertices) {
        l = std::min(l, v.x);
        r = std::max(r, v.x);
        t = std::min(t, v.y);
        b = std::max(b, v.y);
    }
    // Outlined glyphs come on padded cells: the pixels they cover are found by painting them once.
    l = std::floor(l);
    t = std::floor(t);
    const int w = static_cast<int>(std::ceil(r - l)) + 1, h = static_cast<int>(std::ceil(b - t)) + 1;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    qe::SoftwareRasterizer::DrawBatches(list, textures, 0, static_cast<uint32_t>(list.Batches().size()), {l, t},
                                        {pixels.data(), w, h, w});
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    // Two pixels of room: the letters are drawn a fraction of a pixel off from where they were measured.
    constexpr int kRoom = 2;
    return {l - origin.x + static_cast<float>(x0 - kRoom), t - origin.y + static_cast<float>(y0 - kRoom),
            static_cast<float>(x1 - x0 + 1 + 2 * kRoom), static_cast<float>(y1 - y0 + 1 + 2 * kRoom)};
}

void TitleLogo::DrawSword(DrawList& list, qe::RectF r, float alpha) {
    // A blade laid diagonally behind the name, hilt at the lower left.
    const Vec2 c = r.Center() + Vec2{r.w * 0.04f, -r.h * 0.02f};
    const float len = r.w * 0.46f, w = r.h * 0.06f;
    const Vec2 dir = Vec2{0.93f, 0.37f}.Normalized(), n{-dir.y, dir.x};
    const Vec2 tip = c + dir * len, base = c - dir * (len * 0.62f);
    const Vec2 blade[5] = {base - n * w, base + n * w, tip - dir * (w * 2.6f) + n * w, tip,
                           tip - dir * (w * 2.6f) - n * w};
    list.ConvexPolygon(blade, Rgb(206, 220, 242, alpha));
    const Vec2 lit[4] = {base, base + n * w, tip - dir * (w * 2.6f) + n * w, tip};
    list.ConvexPolygon(lit, Rgb(245, 250, 255, alpha));
    list.Line(base + dir * (w * 1.5f), tip - dir * (w * 4), w * 0.28f, Rgb(150, 170, 204, alpha));
    auto bar = [&](Vec2 from, Vec2 to, float width, Color col) {
        const Vec2 d = (to - from).Normalized(), m{-d.y * width * 0.5f, d.x * width * 0.5f};
        const Vec2 pts[4] = {from - m, to - m, to + m, from + m};
        list.ConvexPolygon(pts, col);
        list.Circle(from, width * 0.5f, col);
        list.Circle(to, width * 0.5f, col);
    };
    const Vec2 pommel = base - dir * (w * 5.5f);
    bar(base, pommel, w * 1.2f, Rgb(120, 58, 36, alpha));
    bar(base - n * (w * 3.4f), base + n * (w * 3.4f), w * 1.3f, Rgb(178, 100, 20, alpha));
    bar(base - n * (w * 3.2f), base + n * (w * 3.2f), w * 0.8f, Rgb(255, 200, 70, alpha));
    list.Circle(pommel, w * 1.05f, Rgb(178, 100, 20, alpha));
    list.Circle(pommel, w * 0.75f, Rgb(255, 200, 70, alpha));
    list.Circle(base, w * 0.5f, Rgb(230, 44, 80, alpha));
}

void TitleLogo::DrawGlint(DrawList& list, Vec2 at, float size, float alpha) {
    const Color c{1, 1, 0.9f, alpha};
    const Vec2 v[4] = {
        {at.x, at.y + size}, {at.x + size * 0.16f, at.y}, {at.x, at.y - size}, {at.x - size * 0.16f, at.y}};
    const Vec2 h[4] = {
        {at.x - size, at.y}, {at.x, at.y - size * 0.16f}, {at.x + size, at.y}, {at.x, at.y + size * 0.16f}};
    list.ConvexPolygon(v, c);
    list.ConvexPolygon(h, c);
    list.Circle(at, size * 0.22f, c);
}

void TitleLogo::DrawLetters(DrawList& list, const qe::Affine2D& toPixels, const qe::UiDrawInfo& info,
                            const qe::UiNode& node, float alpha) {
    const float s = info.canvasScale;
    const float pixelSize = std::round(node.rect.h * 0.78f * s);
    qe::TextStyle style;
    style.pixelSize = pixelSize;
    style.weight = qe::FontWeight::Bold;
    style.align = qe::TextAlign::Center;
    style.verticalAlign = qe::TextVerticalAlign::Middle;
    const Vec2 box{node.rect.w * s, node.rect.h * s};
    if (_blockSize != pixelSize || _block.glyphs.empty()) {
        const qe::TextRun run{title, Color::White()};
        _block = qe::TextLayout::Layout(info.graphics.Fonts(), {&run, 1}, style, box);
        _blockSize = pixelSize;
    }
    const float inv = 1.0f / s;
    list.PushTransform(toPixels * qe::Affine2D{inv, 0, 0, -inv, node.rect.x, node.rect.Bottom()});
    const int rim = std::max(2, static_cast<int>(std::lround(pixelSize * 0.055f)));
    const float depth = std::max(3.0f, pixelSize * 0.07f);
    const Color shadow = Rgb(20, 8, 40, 0.45f * alpha), deep = Rgb(74, 22, 78, alpha),
                rimColor = Rgb(120, 36, 96, alpha);
    auto& fonts = info.graphics.Fonts();
    qe::TextLayout::DrawOutline(list, fonts, _block, style, rim, {0, depth + rim * 1.2f}, shadow);
    // Extruded depth: the rim stacked downwards, then the rim itself.
    for (float d = depth; d > 0; d -= std::max(1.0f, depth / 6))
        qe::TextLayout::DrawOutline(list, fonts, _block, style, rim, {0, d}, deep);
    qe::TextLayout::DrawOutline(list, fonts, _block, style, rim, {0, 0}, rimColor);
    qe::TextLayout::DrawGradient(list, _block, {0, 0}, Rgb(255, 250, 200, alpha), Rgb(255, 150, 20, alpha));
    // A lighter upper half reads as a glossy highlight on the letters.
    const Color gloss{1, 1, 1, 0.0f};
    qe::TextLayout::DrawGradient(list, _block, {0, 0}, Rgb(255, 255, 255, 0.35f * alpha), gloss);
    list.PopTransform();
}
