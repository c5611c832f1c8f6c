/*
 * Paints the map background in layers from back to front: sea, land, trail, decor, mist.
 * DrawGraphic turns the visible pixels into a stretch of content x, cuts it into tiles of kTile
 * units and runs the same five painters for each tile, handing them a View with the origin and the
 * x range to cover. Positions are in content units, with y measured upward from the middle, and
 * come from Hash, ZoneEdges and MapLayout. Neighbouring tiles rely on this: a shape that crosses a
 * tile border must come out the same in both, or the seam shows.
 */
#include "meta/MapArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RectF.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiNode.h"
#include "meta/MapLayout.h"

namespace {

using qe::Color;
using qe::Vec2;

// The coasts, measured from the content's middle: a band 700 units high that sits slightly low,
// centred on -20.
constexpr float kLandTop = 330, kLandBottom = -370;
constexpr float kTile = 1024;  // canvas units of art kept as one picture

// The colours of one land. Its index in kZones must match both the result of MapLayout::Zone and
// the order of ZoneEdges.
struct Palette {
    Color ground, groundDark, edge;
};
// Meadow, forest, canyon, volcano, the misty next area.
constexpr std::array<Palette, 5> kZones{{
    {Color::FromBytes(126, 204, 92), Color::FromBytes(98, 176, 74), Color::FromBytes(84, 150, 64)},
    {Color::FromBytes(72, 158, 88), Color::FromBytes(56, 132, 74), Color::FromBytes(44, 110, 62)},
    {Color::FromBytes(232, 178, 104), Color::FromBytes(214, 152, 84), Color::FromBytes(184, 120, 66)},
    {Color::FromBytes(112, 86, 96), Color::FromBytes(92, 68, 82), Color::FromBytes(70, 50, 66)},
    {Color::FromBytes(206, 220, 240), Color::FromBytes(180, 196, 226), Color::FromBytes(150, 166, 206)},
}};
constexpr Color kSand = Color::FromBytes(246, 226, 160);
constexpr Color kFoam = Color::FromBytes(220, 244, 255, 200);
constexpr Color kSeaTop = Color::FromBytes(78, 176, 236);
constexpr Color kSeaBottom = Color::FromBytes(36, 112, 200);
constexpr Color kTrail = Color::FromBytes(120, 76, 40, 150);
constexpr Color kTrailDash = Color::FromBytes(255, 240, 196);

// A fixed pseudo-random value in [0, 1) per index: the decor is the same on every visit.
float Hash(int i, int salt) {
    // Unsigned arithmetic wraps by definition, so the result is the same on each run. Callers use
    // a different salt for each property, so that an item's x, y and size do not follow one
    // another.
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // A float holds 24-bit integers exactly, so the largest result is 16777215 / 16777216, which
    // stays below 1.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

Vec2 At(Vec2 origin, Vec2 p) { return {origin.x + p.x, origin.y + p.y}; }

// Zone ranges in content x, overlapping a little so that lands meet in a ragged edge.
std::array<float, 6> ZoneEdges() {
    // Land z runs from entry z to entry z + 1, hence six values for five lands. The level ids here
    // decide where one land gives way to the next.
    return {40,
            MapLayout::LevelPoint(7).x + 130,
            MapLayout::LevelPoint(13).x + 130,
            MapLayout::LevelPoint(18).x + 130,
            MapLayout::LevelPoint(MapLayout::kLevels).x + 230,
            MapLayout::kContentWidth - 50};
}

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only set the direction at those
// two ends. At t = 0 the formula shrinks to 0.5 * 2b = b.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    auto f = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}

std::vector<Vec2> TrailPoints() {
    std::vector<Vec2> keys{MapLayout::AreaPoint(1)};
    for (int id = 1; id <= MapLayout::kLevels; ++id) keys.push_back(MapLayout::LevelPoint(id));
    keys.push_back(MapLayout::AreaPoint(2));
    std::vector<Vec2> out;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        // The first and last gaps lack an outer neighbour, so the end key stands in for it.
        const Vec2 p0 = keys[i == 0 ? 0 : i - 1], p3 = keys[std::min(i + 2, keys.size() - 1)];
        // Twelve samples per gap, at t = 0 to 11/12. The far key is left to the next gap, which
        // starts on it, so no point appears twice; the last key is added after the loop.
        for (int s = 0; s < 12; ++s)
            out.push_back(CatmullRom(p0, keys[i], keys[i + 1], p3, static_cast<float>(s) / 12));
    }
    out.push_back(keys.back());
    return out;
}

// The point p is the middle of the foot and s scales all measures; the pine, rock, house, cactus,
// mesa and volcano follow the same rule. Later shapes cover earlier ones, so the pale highlight
// comes last.
void Tree(qe::DrawList& l, Vec2 p, float s, Color leaf) {
    l.RoundedRect({p.x - 7 * s, p.y, 14 * s, 34 * s}, 4 * s, Color::FromBytes(120, 80, 46));
    l.Circle({p.x, p.y + 48 * s}, 30 * s, leaf);
    l.Circle({p.x - 18 * s, p.y + 36 * s}, 20 * s, leaf);
    l.Circle({p.x + 18 * s, p.y + 38 * s}, 22 * s, leaf);
    l.Circle({p.x - 8 * s, p.y + 58 * s}, 10 * s, Color::FromBytes(255, 255, 255, 50));
}

void Pine(qe::DrawList& l, Vec2 p, float s, Color leaf, Color cap) {
    l.RoundedRect({p.x - 6 * s, p.y, 12 * s, 22 * s}, 3 * s, Color::FromBytes(110, 70, 40));
    for (int i = 0; i < 3; ++i) {
        const float y = p.y + 16 * s + static_cast<float>(i) * 24 * s, w = (40 - 9 * static_cast<float>(i)) * s;
        const std::array<Vec2, 3> tri{Vec2{p.x - w, y}, Vec2{p.x + w, y}, Vec2{p.x, y + 44 * s}};
        l.ConvexPolygon(tri, leaf);
    }
    // A cap with zero alpha means a bare tree. The top tier ends at 108 * s, and the cap shares
    // that tip, so a change to the tiers' height or spacing must move the cap too.
    if (cap.a > 0) {
        const std::array<Vec2, 3> top{Vec2{p.x - 12 * s, p.y + 86 * s}, Vec2{p.x + 12 * s, p.y + 86 * s},
                                      Vec2{p.x, p.y + 108 * s}};
        l.ConvexPolygon(top, cap);
    }
}

void Rock(qe::DrawList& l, Vec2 p, float s, Color c) {
    const std::array<Vec2, 5> pts{Vec2{p.x - 26 * s, p.y}, Vec2{p.x + 28 * s, p.y}, Vec2{p.x + 20 * s, p.y + 24 * s},
                                  Vec2{p.x - 2 * s, p.y + 34 * s}, Vec2{p.x - 22 * s, p.y + 18 * s}};
    l.ConvexPolygon(pts, c);
    l.Circle({p.x - 6 * s, p.y + 22 * s}, 5 * s, Color::FromBytes(255, 255, 255, 60));
}

void House(qe::DrawList& l, Vec2 p, float s, Color roof) {
    l.RoundedRect({p.x - 26 * s, p.y, 52 * s, 40 * s}, 4 * s, Color::FromBytes(250, 236, 206));
    const std::array<Vec2, 3> top{Vec2{p.x - 34 * s, p.y + 38 * s}, Vec2{p.x + 34 * s, p.y + 38 * s},
                                  Vec2{p.x, p.y + 72 * s}};
    l.ConvexPolygon(top, roof);
    l.RoundedRect({p.x - 7 * s, p.y, 14 * s, 22 * s}, 4 * s, Color::FromBytes(130, 84, 50));
    l.RoundedRect({p.x + 10 * s, p.y + 20 * s, 10 * s, 10 * s}, 2 * s, Color::FromBytes(110, 190, 250));
}

void Cactus(qe::DrawList& l, Vec2 p, float s) {
    const Color c = Color::FromBytes(86, 168, 92);
    l.RoundedRect({p.x - 9 * s, p.y, 18 * s, 70 * s}, 9 * s, c);
    l.RoundedRect({p.x - 30 * s, p.y + 26 * s, 14 * s, 30 * s}, 7 * s, c);
    l.RoundedRect({p.x - 30 * s, p.y + 24 * s, 26 * s, 12 * s}, 6 * s, c);
    l.RoundedRect({p.x + 16 * s, p.y + 34 * s, 14 * s, 26 * s}, 7 * s, c);
    l.RoundedRect({p.x + 4 * s, p.y + 32 * s, 26 * s, 12 * s}, 6 * s, c);
}

void Mesa(qe::DrawList& l, Vec2 p, float s) {
    const std::array<Vec2, 4> body{Vec2{p.x - 70 * s, p.y}, Vec2{p.x + 70 * s, p.y}, Vec2{p.x + 50 * s, p.y + 80 * s},
                                   Vec2{p.x - 50 * s, p.y + 80 * s}};
    l.ConvexPolygon(body, Color::FromBytes(204, 120, 72));
    l.RoundedRect({p.x - 52 * s, p.y + 68 * s, 104 * s, 16 * s}, 6 * s, Color::FromBytes(230, 150, 90));
    l.RoundedRect({p.x - 60 * s, p.y + 30 * s, 120 * s, 8 * s}, 3 * s, Color::FromBytes(180, 100, 60));
}

void Volcano(qe::DrawList& l, Vec2 p, float s) {
    const std::array<Vec2, 4> cone{Vec2{p.x - 150 * s, p.y}, Vec2{p.x + 150 * s, p.y},
                                   Vec2{p.x + 40 * s, p.y + 170 * s}, Vec2{p.x - 40 * s, p.y + 170 * s}};
    l.ConvexPolygon(cone, Color::FromBytes(78, 58, 72));
    // The lava shares the crater's two rim corners with the cone, so both must change together.
    const std::array<Vec2, 4> lava{Vec2{p.x - 40 * s, p.y + 170 * s}, Vec2{p.x + 40 * s, p.y + 170 * s},
                                   Vec2{p.x + 10 * s, p.y + 60 * s}, Vec2{p.x - 14 * s, p.y + 90 * s}};
    l.ConvexPolygon(lava, Color::FromBytes(255, 110, 40));
    l.Circle({p.x, p.y + 190 * s}, 34 * s, Color::FromBytes(120, 110, 120, 150));
    l.Circle({p.x + 30 * s, p.y + 224 * s}, 26 * s, Color::FromBytes(140, 130, 140, 120));
}

void Flower(qe::DrawList& l, Vec2 p, float s, Color c) {
    for (int i = 0; i < 5; ++i) {
        // A fifth of a full turn in radians, which spaces the five petals evenly around p. Unlike
        // the other decor, a flower is centred on p.
        const float a = static_cast<float>(i) * 1.2566f;
        l.Circle({p.x + std::cos(a) * 6 * s, p.y + std::sin(a) * 6 * s}, 5 * s, c);
    }
    l.Circle(p, 4 * s, Color::FromBytes(255, 220, 80));
}

}  // namespace

void MapArt::DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) {
    const Color c = DrawColor(node);
    if (c.a <= 0.001f) return;
    const qe::RectF& r = node.rect;
    // The visible stretch of the content, from the clip (the scroll view's mask) or the whole window.
    const qe::Vec2 view = info.graphics.Viewport();
    const qe::RectF pixels = node.clipped ? node.clip : qe::RectF{0, 0, view.x, view.y};
    // The clip is in pixels. Both of its sides are mapped back to the node's space and measured
    // from the content's left edge.
    const float a = node.PixelToLocal({pixels.x, 0}).x - r.x, b = node.PixelToLocal({pixels.Right(), 0}).x - r.x;
    // Taking min and max keeps first at or below last even if the transform mirrors x, and the
    // clamp keeps the tiles inside the content.
    const float first = std::max(0.0f, std::min(a, b)), last = std::min(MapLayout::kContentWidth, std::max(a, b));
    // The art never changes, so each tile of it is kept as a picture that only moves as the map scrolls.
    uint32_t version = 1;
    // The scale's raw bits become the version, so a slight change of scale already gives a new
    // one; the height joins in steps of 1/16 unit. Anything else that comes to affect the art must
    // be mixed in as well, or an old picture could stay in use.
    std::memcpy(&version, &info.canvasScale, sizeof version);
    version ^= static_cast<uint32_t>(r.h * 16);
    info.list.PushTransform(node.toPixels);
    // Starts at the tile that contains first. For a stretch from 1500 to 3400 it visits k = 1, 2
    // and 3, which cover 1024 to 4096.
    for (int k = static_cast<int>(first / kTile); static_cast<float>(k) * kTile < last; ++k) {
        const float x0 = static_cast<float>(k) * kTile, x1 = x0 + kTile;
        const qe::Vec2 p0 = node.toPixels.Apply({r.x + x0, r.y}), p1 = node.toPixels.Apply({r.x + x1, r.y + r.h});
        // The tile's bounds in pixels, grown by one pixel on each side so that neighbours overlap
        // and leave no gap.
        const qe::RectF tile{std::min(p0.x, p1.x) - 1, std::min(p0.y, p1.y) - 1, std::fabs(p1.x - p0.x) + 2,
                             std::fabs(p1.y - p0.y) + 2};
        // The key joins this object's address with the tile number, so tiles of one map do not
        // share a picture.
        info.list.BeginCached(reinterpret_cast<uintptr_t>(this) + static_cast<uintptr_t>(k) * 7919u, version, tile,
                              true);
        // The painters get 220 units more on both sides, so a shape centred in the next tile is
        // also drawn here where it reaches over the border.
        const View v{&info.list, {r.x, r.y + r.h * 0.5f}, x0 - 220, x1 + 220};
        Sea(v, r.h);
        Land(v);
        Trail(v);
        Decor(v);
        Clouds(v);
        info.list.EndCached(version);
    }
    info.list.PopTransform();
}

void MapArt::Sea(const View& v, float height) const {
    qe::DrawList& l = *v.list;
    const float y0 = v.origin.y - height * 0.5f;
    l.RoundedRect({v.origin.x + v.left, y0, v.right - v.left, height}, 0, kSeaBottom, kSeaTop);
    for (int i = 0; i < 90; ++i) {
        // Each wave depends on its index alone, so skipping one does not shift the others, as it
        // would with a running generator.
        const float x = Hash(i, 1) * MapLayout::kContentWidth;
        if (x < v.left || x > v.right) continue;
        // Waves stay off the land: from 370 to 530 above it, or from -410 down to -610 below it.
        const float y = (Hash(i, 2) < 0.5f ? kLandTop + 40 + Hash(i, 3) * 160 : kLandBottom - 40 - Hash(i, 3) * 200);
        const Vec2 p = At(v.origin, {x, y});
        l.Line({p.x - 18, p.y}, {p.x, p.y + 6}, 4, Color::FromBytes(255, 255, 255, 90));
        l.Line({p.x, p.y + 6}, {p.x + 18, p.y}, 4, Color::FromBytes(255, 255, 255, 90));
    }
}

void MapArt::Land(const View& v) const {
    qe::DrawList& l = *v.list;
    const auto edges = ZoneEdges();
    const float h = kLandTop - kLandBottom;
    // Beach and foam first, a little wider than the land, then each land with bumps along its coasts.
    for (int pass = 0; pass < 3; ++pass) {
        // The passes run over all lands in turn; finishing one land at a time would lay the next
        // land's foam and sand over its neighbour's ground.
        const float grow = pass == 0 ? 46 : pass == 1 ? 26 : 0;
        for (size_t z = 0; z < kZones.size(); ++z) {
            // Inner borders are pushed out by 40 on both sides, so neighbouring lands overlap by
            // 80 units.
            const float x0 = edges[z] - (z == 0 ? 0 : 40), x1 = edges[z + 1] + (z + 1 == kZones.size() ? 0 : 40);
            if (x1 < v.left || x0 > v.right) continue;
            const Color fill = pass == 0 ? kFoam : pass == 1 ? kSand : kZones[z].ground;
            const qe::RectF slab{v.origin.x + x0 - grow, v.origin.y + kLandBottom - grow, x1 - x0 + 2 * grow,
                                 h + 2 * grow};
            l.RoundedRect(slab, z == 0 || z + 1 == kZones.size() ? 220 : 60, fill);
            // Bumps are counted from the land's own start, not from the view, so tiles agree on
            // them. The index ignores the pass, which keeps foam, sand and ground bumps in step:
            // on the top coast foam reaches 27.6 + 23 = 50.6 units past the ground, sand 15.6 + 13
            // = 28.6.
            for (float x = x0 + 40; x < x1 - 20; x += 95) {
                const int i = static_cast<int>(x);
                const float top = 30 + Hash(i, 5) * 40, bottom = 30 + Hash(i, 6) * 46;
                l.Circle(At(v.origin, {x, kLandTop - 10 + grow * 0.6f}), top + grow * 0.5f, fill);
                l.Circle(At(v.origin, {x + 40, kLandBottom + 10 - grow * 0.6f}), bottom + grow * 0.5f, fill);
            }
        }
    }
    // Where two lands meet, blobs of the later one bite into the earlier: a drawn edge, not a ruled one.
    for (size_t z = 1; z < kZones.size(); ++z) {
        const float x0 = edges[z];
        if (x0 < v.left - 100 || x0 > v.right + 100) continue;
        for (float y = kLandBottom + 20; y < kLandTop - 10; y += 52) {
            // The offset of 1000 per border gives each border its own series of blobs.
            const int i = static_cast<int>(y) + static_cast<int>(z) * 1000;
            l.Circle(At(v.origin, {x0 - 30 + (Hash(i, 31) - 0.5f) * 90, y}), 34 + Hash(i, 32) * 26, kZones[z].ground);
        }
    }
    // Darker patches give the ground some texture.
    for (int i = 0; i < 160; ++i) {
        const float x = 80 + Hash(i, 7) * (MapLayout::kContentWidth - 160);
        if (x < v.left || x > v.right) continue;
        const float y = kLandBottom + 60 + Hash(i, 8) * (h - 120);
        // Zone's result is used as an index without a check, so it must stay within 0 to 4 for x
        // in this range.
        const Color patch = kZones[static_cast<size_t>(MapLayout::Zone(x))].groundDark;
        l.Circle(At(v.origin, {x, y}), 26 + Hash(i, 9) * 40, patch.WithAlpha(0.55f));
    }
    // A river through the meadow and the forest.
    std::vector<Vec2> river;
    // The river is added whole to each tile, from x = 900 to 3240, with y between -320 and -240.
    // The narrow pale line goes over the wide one.
    for (float x = 900; x < 3300; x += 60)
        river.push_back(At(v.origin, {x, kLandBottom + 90 + 40 * std::sin(x / 170)}));
    l.Polyline(river, 30, Color::FromBytes(96, 190, 246));
    l.Polyline(river, 12, Color::FromBytes(170, 226, 255));
}

void MapArt::Trail(const View& v) const {
    qe::DrawList& l = *v.list;
    // Sampled once, on first use, and kept in content units, because the origin can differ from
    // one drawing to the next.
    static const std::vector<Vec2> points = TrailPoints();
    std::vector<Vec2> shown;
    for (const Vec2& p : points)
        if (p.x > v.left - 300 && p.x < v.right + 300) shown.push_back(At(v.origin, p));
    if (shown.size() < 2) return;
    l.Polyline(shown, 40, kTrail);
    l.Polyline(shown, 28, Color::FromBytes(214, 170, 110));
    // Dashes along the road, one every 34 units counted from its start, so that tiles meet dash to dash.
    float carry = 0;
    // Walks the whole trail even outside the view, because the dash phase at a point depends on
    // all the length before it; only the drawing is skipped. Here carry is the distance from the
    // segment's start to its next dash.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a = points[i], d = points[i + 1] - a;
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        if (std::max(a.x, a.x + d.x) > v.left && std::min(a.x, a.x + d.x) < v.right)
            for (float t = carry; t < len; t += 34) {
                const Vec2 p0 = a + d * (t / len), p1 = a + d * (std::min(len, t + 14) / len);
                l.Line(At(v.origin, p0), At(v.origin, p1), 9, kTrailDash);
            }
        // With carry = 0 and len = 50, dashes start at 0 and 34. The remainder of -50 by 34 is
        // -16, which becomes 18, and 50 + 18 = 68 is the next multiple of 34.
        carry = std::fmod(carry - len, 34.0f);
        if (carry < 0) carry += 34;
    }
}

void MapArt::Decor(const View& v) const {
    qe::DrawList& l = *v.list;
    const float h = kLandTop - kLandBottom;
    // These are 420 candidates, not 420 objects: a rejected spot is dropped and not replaced, so a
    // wider clear strip also thins the decor.
    for (int i = 0; i < 420; ++i) {
        const float x = 70 + Hash(i, 11) * (MapLayout::kContentWidth - 140);
        if (x < v.left || x > v.right) continue;
        const float y = kLandBottom + 40 + Hash(i, 12) * (h - 110);
        // Keep the road, its nodes and their stars clear.
        if (std::fabs(y - MapLayout::TrailY(x)) < 150) continue;
        if (x < MapLayout::AreaPoint(1).x + 140) continue;
        const Vec2 p = At(v.origin, {x, y});
        const float s = 0.8f + Hash(i, 13) * 0.5f;
        const float pick = Hash(i, 14);
        // The limits on pick are cumulative shares. In the meadow 0.55 falls between 0.5 and 0.62
        // and gives a house, which is about 12 in 100.
        switch (MapLayout::Zone(x)) {
            case 0:
                if (pick < 0.5f)
                    Tree(l, p, s, Color::FromBytes(70, 170, 70));
                else if (pick < 0.62f)
                    House(l, p, s, Color::FromBytes(230, 80, 70));
                else if (pick < 0.8f)
                    Flower(l, p, s * 1.4f, Color::FromBytes(255, 130, 170));
                else
                    Rock(l, p, s * 0.8f, Color::FromBytes(170, 170, 186));
                break;
            case 1:
                if (pick < 0.7f)
                    Pine(l, p, s, Color::FromBytes(36, 110, 66), Color::Clear());
                else if (pick < 0.85f)
                    Tree(l, p, s, Color::FromBytes(50, 140, 60));
                else
                    Flower(l, p, s * 1.6f, Color::FromBytes(250, 90, 70));
                break;
            case 2:
                if (pick < 0.35f)
                    Cactus(l, p, s);
                else if (pick < 0.55f)
                    Mesa(l, p, s * 0.8f);
                else
                    Rock(l, p, s, Color::FromBytes(196, 130, 80));
                break;
            case 3:
                if (pick < 0.15f)
                    Volcano(l, p, s * 0.6f);
                else if (pick < 0.6f)
                    Rock(l, p, s, Color::FromBytes(60, 44, 56));
                else
                    l.Circle(p, 14 * s, Color::FromBytes(255, 120, 50, 220));
                break;
            default:
                Pine(l, p, s, Color::FromBytes(90, 130, 150), Color::FromBytes(250, 252, 255));
                break;
        }
    }
    // The boss's volcano looms behind level 20.
    const Vec2 boss = MapLayout::LevelPoint(MapLayout::kLevels);
    // At scale 1.1 the cone reaches 165 units to each side, well within the margin of 300. It is
    // drawn after the loop and so covers the decor behind it.
    if (boss.x > v.left - 300 && boss.x < v.right + 300) Volcano(l, At(v.origin, {boss.x + 10, boss.y + 90}), 1.1f);
}

void MapArt::Clouds(const View& v) const {
    qe::DrawList& l = *v.list;
    // The next area lies under mist until it opens.
    const float x0 = ZoneEdges()[4];
    for (int i = 0; i < 26; ++i) {
        // Spreads the puffs from 60 units before the last land up to the content's right end, so
        // the mist starts a little over the border.
        const float x = x0 - 60 + Hash(i, 21) * (MapLayout::kContentWidth - x0 + 60);
        if (x < v.left - 100 || x > v.right + 100) continue;
        const float y = kLandBottom + Hash(i, 22) * (kLandTop - kLandBottom);
        const Vec2 p = At(v.origin, {x, y});
        const float s = 50 + Hash(i, 23) * 50;
        const Color mist = Color::FromBytes(255, 255, 255, 150);
        l.Circle(p, s, mist);
        l.Circle({p.x + s * 0.8f, p.y - s * 0.2f}, s * 0.7f, mist);
        l.Circle({p.x - s * 0.8f, p.y - s * 0.25f}, s * 0.6f, mist);
    }
}
