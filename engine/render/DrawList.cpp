/*
 * Records 2D shapes as one stream of pixel-space vertices and indices, cut into batches by texture
 * and clip. Most shapes are built in local units and pass through Triangles, which applies the top
 * transform; convex fills go through FeatheredFan instead, which works on points already in
 * pixels. Both ask BatchFor for the batch to extend. Cached sections note the range of batches and
 * vertices they cover, and while a section is already held, the drawing methods record nothing.
 * Transform and clip stacks keep working during that time, so pushes and pops stay balanced.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace qe {
namespace {

// Adding 0.5 rounds to the nearest step instead of down: 0.5 becomes 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

// The blend follows the height of y within r; a flat rectangle takes the top colour, which avoids
// dividing by zero.
Color ColorAt(Color top, Color bottom, RectF r, float y) {
    if (top == bottom || r.h <= 0) return top;
    return Lerp(top, bottom, Clamp01((y - r.y) / r.h));
}

// Positive when the points run counter-clockwise in axes with y up, which is clockwise on a screen
// with y down. FeatheredFan needs only the sign.
float SignedArea(std::span<const Vec2> p) {
    float area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

}  // namespace

DrawVertex MakeVertex(Vec2 p, Color c, Vec2 uv) {
    return {p.x, p.y, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a), uv.x, uv.y};
}

// Has does a binary search, so this must run after layers are added and before any lookup. Sorting
// also brings equal keys together, which std::unique needs to leave one layer per key.
void HeldLayers::Seal() {
    const auto byKey = [](const Layer& a, const Layer& b) { return a.key < b.key; };
    std::sort(_layers.begin(), _layers.end(), byKey);
    _layers.erase(
        std::unique(_layers.begin(), _layers.end(), [](const Layer& a, const Layer& b) { return a.key == b.key; }),
        _layers.end());
}

// A layer counts only if its key, version and size all match. Sizes are compared in whole pixels
// rounded up, so a width of 100.2 needs a layer 101 wide.
bool HeldLayers::Has(uint64_t key, uint32_t version, RectF pixelBounds) const {
    const auto it =
        std::lower_bound(_layers.begin(), _layers.end(), key, [](const Layer& l, uint64_t k) { return l.key < k; });
    return it != _layers.end() && it->key == key && it->version == version &&
           it->width == static_cast<int>(std::ceil(pixelBounds.w)) &&
           it->height == static_cast<int>(std::ceil(pixelBounds.h));
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    // The identity at the bottom of the stack is never popped, so _transforms.back() is valid once
    // the list has been cleared.
    _transforms.assign(1, Affine2D{});
    _clips.clear();
    _caches.clear();
    _inCache = false;
    _skipping = false;
    _breakBatch = false;
}

void DrawList::BeginCached(uint64_t key, uint32_t version, RectF pixelBounds, bool opaque) {
    // Sections do not nest: beginning one inside another ends the first.
    if (_inCache) EndCached();
    DrawCache cache;
    cache.key = key;
    cache.version = version;
    cache.bounds = pixelBounds;
    cache.opaque = opaque;
    // Version 0 is never looked up, so such a section is recorded every time.
    cache.held = _held && version != 0 && _held->Has(key, version, pixelBounds);
    _skipping = cache.held;
    cache.firstBatch = static_cast<uint32_t>(_batches.size());
    cache.firstVertex = static_cast<uint32_t>(_vertices.size());
    _caches.push_back(cache);
    _inCache = true;
    // The next draw must open a new batch; merging into the previous one would put this section's
    // triangles outside its batch range.
    _breakBatch = true;
}

// A non-zero version replaces the one given at the start, for content whose version is known only
// once it has been gone through; 0 keeps the first.
void DrawList::EndCached(uint32_t version) {
    if (!_inCache) return;
    DrawCache& cache = _caches.back();
    if (version != 0 && version != cache.version) {
        cache.version = version;
        cache.held = false;  // what was held was another version: the content is drawn
    }
    cache.endBatch = static_cast<uint32_t>(_batches.size());
    cache.endVertex = static_cast<uint32_t>(_vertices.size());
    // A section without batches is dropped unless it is held: a held one is empty because its
    // drawing was skipped, and its entry must remain.
    if (cache.endBatch == cache.firstBatch && !cache.held) _caches.pop_back();
    _inCache = false;
    _skipping = false;
    // Keeps later draws out of the batch that ends this section.
    _breakBatch = true;
}

// The new transform applies first and the enclosing one after it, so nested content is placed
// relative to its parent.
void DrawList::PushTransform(const Affine2D& localToPixels) {
    _transforms.push_back(_transforms.back() * localToPixels);
}

void DrawList::PopTransform() {
    if (_transforms.size() > 1) _transforms.pop_back();
}

// The rectangle is turned into pixels with the transform of this moment, so later pushes do not
// move it. Taking the minimum and the absolute size keeps it upright when the transform flips an
// axis, and intersecting with the enclosing clip means a nested clip can only narrow the area.
void DrawList::PushClip(RectF rect) {
    const Affine2D& m = _transforms.back();
    const Vec2 a = m.Apply({rect.x, rect.y}), b = m.Apply({rect.Right(), rect.Bottom()});
    RectF pixels{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    if (!_clips.empty()) pixels = RectF::Intersect(pixels, _clips.back());
    _clips.push_back(pixels);
}

void DrawList::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

// Only the last batch can be extended, since joining an earlier one would change the painting
// order. Call this before appending indices, because a new batch starts at the current end of
// _indices. The reference holds until another batch is added.
DrawBatch& DrawList::BatchFor(TextureId texture) {
    const bool clipped = !_clips.empty();
    const RectF clip = clipped ? _clips.back() : RectF{};
    if (!_batches.empty() && !_breakBatch) {
        DrawBatch& last = _batches.back();
        if (last.texture == texture && last.clipped == clipped && (!clipped || last.clip == clip)) return last;
    }
    _breakBatch = false;
    _batches.push_back({texture, clipped, clip, static_cast<uint32_t>(_indices.size()), 0});
    return _batches.back();
}

// The square root of the area scale, so uneven scaling gives a middle value: 2 by 8 yields 4. Used
// to choose segment counts and to turn pixel lengths into local ones.
float DrawList::PixelScale() const {
    const Affine2D& m = _transforms.back();
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

void DrawList::Triangles(TextureId texture, std::span<const DrawVertex> vertices, std::span<const int> indices) {
    if (_skipping) return;
    if (vertices.empty() || indices.empty()) return;
    DrawBatch& batch = BatchFor(texture);
    // Incoming indices count from the start of the given vertices, so they are shifted by the
    // number already recorded, taken before the new ones are added.
    const int base = static_cast<int>(_vertices.size());
    const Affine2D& m = _transforms.back();
    for (DrawVertex v : vertices) {
        const Vec2 p = m.Apply({v.x, v.y});
        v.x = p.x;
        v.y = p.y;
        _vertices.push_back(v);
    }
    for (int i : indices) _indices.push_back(base + i);
    batch.indexCount += static_cast<uint32_t>(indices.size());
}

// Corners go top left, top right, bottom right, bottom left in texture terms, each paired with
// that corner of uv; they need not form an upright rectangle.
void DrawList::Quad(TextureId texture, const Vec2 corners[4], RectF uv, Color tint) {
    if (_skipping) return;
    const DrawVertex v[4] = {
        MakeVertex(corners[0], tint, {uv.x, uv.y}), MakeVertex(corners[1], tint, {uv.Right(), uv.y}),
        MakeVertex(corners[2], tint, {uv.Right(), uv.Bottom()}), MakeVertex(corners[3], tint, {uv.x, uv.Bottom()})};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    Triangles(texture, v, kQuad);
}

void DrawList::Image(TextureId texture, RectF dst, RectF uv, Color tint) {
    if (_skipping) return;
    const Vec2 corners[4] = {{dst.x, dst.y}, {dst.Right(), dst.y}, {dst.Right(), dst.Bottom()}, {dst.x, dst.Bottom()}};
    Quad(texture, corners, uv, tint);
}

void DrawList::Rect(RectF r, Color c) { GradientRect(r, c, c); }

void DrawList::GradientRect(RectF r, Color top, Color bottom) {
    if (_skipping) return;
    const DrawVertex v[4] = {MakeVertex({r.x, r.y}, top), MakeVertex({r.Right(), r.y}, top),
                             MakeVertex({r.Right(), r.Bottom()}, bottom), MakeVertex({r.x, r.Bottom()}, bottom)};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    Triangles(kNoTexture, v, kQuad);
}

// Walks the corners from the top right through bottom right and bottom left to top left, y growing
// down. Each arc includes both its ends, so 8 segments give 4 * 9 = 36 points; a radius near zero
// gives just the four corners.
std::vector<Vec2> DrawList::RoundedRectPoints(RectF r, float radius, int segmentsPerCorner) {
    // Arcs larger than half the shorter side would overlap.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    std::vector<Vec2> pts;
    if (radius <= 0.01f || segmentsPerCorner < 1) {
        pts = {{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Bottom()}, {r.x, r.Bottom()}};
        return pts;
    }
    const Vec2 centers[4] = {{r.Right() - radius, r.y + radius},
                             {r.Right() - radius, r.Bottom() - radius},
                             {r.x + radius, r.Bottom() - radius},
                             {r.x + radius, r.y + radius}};
    const float startAngles[4] = {-90, 0, 90, 180};
    pts.reserve(4 * (segmentsPerCorner + 1));
    for (int c = 0; c < 4; ++c)
        for (int s = 0; s <= segmentsPerCorner; ++s) {
            const float a = (startAngles[c] + 90.0f * s / segmentsPerCorner) * kDeg2Rad;
            pts.push_back({centers[c].x + std::cos(a) * radius, centers[c].y + std::sin(a) * radius});
        }
    return pts;
}

// The first point is not repeated at the end; callers wrap the index to close the outline.
std::vector<Vec2> DrawList::CirclePoints(Vec2 center, float radius, int segments) {
    std::vector<Vec2> pts(static_cast<size_t>(std::max(3, segments)));
    for (size_t i = 0; i < pts.size(); ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(pts.size());
        pts[i] = {center.x + std::cos(a) * radius, center.y + std::sin(a) * radius};
    }
    return pts;
}

void DrawList::RoundedRect(RectF r, float radius, Color top, Color bottom, float feather) {
    if (_skipping) return;
    const float px = std::max(1.0f, radius * PixelScale());
    // About one segment per three pixels of corner radius: 30 pixels gives 10, with 2 and 12 as
    // the limits.
    const int segments = std::clamp(static_cast<int>(px / 3.0f), 2, 12);
    const auto pts = RoundedRectPoints(r, radius, segments);
    std::vector<Color> colors(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) colors[i] = ColorAt(top, bottom, r, pts[i].y);
    ConvexPolygon(pts, colors, feather);
}

void DrawList::ConvexPolygon(std::span<const Vec2> points, Color c, float feather) {
    if (_skipping) return;
    _scratchColors.assign(points.size(), c);
    ConvexPolygon(points, _scratchColors, feather);
}

// Draws nothing for fewer than three points or when the colours do not match them one to one.
void DrawList::ConvexPolygon(std::span<const Vec2> points, std::span<const Color> colors, float feather) {
    if (_skipping) return;
    if (points.size() < 3 || colors.size() != points.size()) return;
    // The fan is built in pixels, so the feather is one whatever the transform.
    _scratchPixels.resize(points.size());
    const Affine2D& m = _transforms.back();
    for (size_t i = 0; i < points.size(); ++i) _scratchPixels[i] = m.Apply(points[i]);
    // Goes past Triangles, which would apply the transform a second time; the check for skipping
    // above is therefore the one that counts.
    FeatheredFan(_scratchPixels, colors, feather);
}

// Vertices are laid out as the centre, n rim points, then n transparent outer points when there is
// a feather. With n = 4 and base 0 these are 0, 1 to 4 and 5 to 8, and the last skirt quad wraps
// around through 4, 8, 5 and 1. The fan around the average point relies on the shape being convex.
void DrawList::FeatheredFan(std::span<const Vec2> p, std::span<const Color> colors, float feather) {
    const size_t n = p.size();
    // Taken from the pixel points, so a mirroring transform that reverses their order still leaves
    // the feather pointing outward.
    const float orientation = SignedArea(p) >= 0 ? 1.0f : -1.0f;
    DrawBatch& batch = BatchFor(kNoTexture);
    const int base = static_cast<int>(_vertices.size());
    const size_t firstIndex = _indices.size();
    Vec2 centroid;
    Color centerColor{0, 0, 0, 0};
    for (size_t i = 0; i < n; ++i) {
        centroid += p[i];
        centerColor = {centerColor.r + colors[i].r, centerColor.g + colors[i].g, centerColor.b + colors[i].b,
                       centerColor.a + colors[i].a};
    }
    const float inv = 1.0f / static_cast<float>(n);
    _vertices.push_back(MakeVertex(
        centroid * inv, {centerColor.r * inv, centerColor.g * inv, centerColor.b * inv, centerColor.a * inv}));
    for (size_t i = 0; i < n; ++i) _vertices.push_back(MakeVertex(p[i], colors[i]));
    const int ni = static_cast<int>(n);
    for (int i = 0; i < ni; ++i) _indices.insert(_indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % ni});
    if (feather > 0) {
        for (size_t i = 0; i < n; ++i) {
            const Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
            const Vec2 e1 = (cur - prev).Normalized(), e2 = (next - cur).Normalized();
            // Outward normal of an edge: for counter-clockwise (positive area) order it is (dy, -dx).
            const Vec2 n1{e1.y * orientation, -e1.x * orientation}, n2{e2.y * orientation, -e2.x * orientation};
            Vec2 normal = (n1 + n2).Normalized();
            // Where the outline doubles back the two normals cancel out, so the first edge's
            // normal stands in.
            if (normal == Vec2{}) normal = n1;
            // Dividing by this cosine keeps the skirt's sides at the feather distance: at a right
            // angle it is 0.707, so a 1 pixel feather moves the corner 1.41 pixels. The floor of
            // 0.35 stops sharp corners at about 2.9 times the feather.
            const float cosHalf = std::max(0.35f, normal.Dot(n1));
            _vertices.push_back(MakeVertex(cur + normal * (feather / cosHalf), colors[i].WithAlpha(0)));
        }
        const int outer = base + 1 + ni;
        for (int i = 0; i < ni; ++i) {
            const int a = base + 1 + i, b = base + 1 + (i + 1) % ni;
            const int oa = outer + i, ob = outer + (i + 1) % ni;
            _indices.insert(_indices.end(), {a, oa, ob, a, ob, b});
        }
    }
    batch.indexCount += static_cast<uint32_t>(_indices.size() - firstIndex);
}

void DrawList::RoundedRectOutline(RectF r, float radius, float thickness, Color c) {
    if (_skipping) return;
    const auto outer = RoundedRectPoints(r, radius, 8);
    const auto inner = RoundedRectPoints(r.Inset(thickness), std::max(0.0f, radius - thickness), 8);
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    const int n = static_cast<int>(outer.size());
    for (const Vec2& p : outer) v.push_back(MakeVertex(p, c));
    for (const Vec2& p : inner) v.push_back(MakeVertex(p, c));
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        idx.insert(idx.end(), {i, j, n + j, i, n + j, n + i});
    }
    Triangles(kNoTexture, v, idx);
}

void DrawList::Shadow(RectF r, float radius, float blur, Color c) {
    if (_skipping) return;
    // A solid core with a wide feather fades like a blurred shadow at a fraction of the cost.
    const float scale = std::max(PixelScale(), 1e-4f);
    // Blur is in pixels and the inset in local units. Blur 12 at scale 2 gives an inset of 3
    // units, or 6 pixels, so the fade runs from 6 pixels inside the edge to 6 outside. A quarter
    // of the shorter side is the limit, which keeps a core in small rectangles.
    const float inset = std::min(blur * 0.5f / scale, std::min(r.w, r.h) * 0.25f);
    RoundedRect(r.Inset(inset), std::max(0.0f, radius - inset), c, c, blur);
}

void DrawList::Circle(Vec2 center, float radius, Color c, float feather) {
    if (_skipping) return;
    const float px = radius * PixelScale();
    // Segments grow with the size on screen: a radius of 15 pixels gives 10, raised to 12, and 200
    // gives 140, cut to 96.
    const int segments = std::clamp(static_cast<int>(px * 0.7f), 12, 96);
    const auto pts = CirclePoints(center, radius, segments);
    ConvexPolygon(pts, c, feather);
}

void DrawList::Ring(Vec2 center, float radius, float thickness, Color c) {
    if (_skipping) return;
    const int segments = std::clamp(static_cast<int>(radius * PixelScale() * 0.7f), 12, 96);
    const auto outer = CirclePoints(center, radius, segments);
    // Both circles use the same segment count, so outer point i pairs with inner point segments +
    // i. A thickness beyond the radius shrinks the inner circle to the centre, filling the disc.
    const auto inner = CirclePoints(center, std::max(0.0f, radius - thickness), segments);
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    for (const Vec2& p : outer) v.push_back(MakeVertex(p, c));
    for (const Vec2& p : inner) v.push_back(MakeVertex(p, c));
    for (int i = 0; i < segments; ++i) {
        const int j = (i + 1) % segments;
        idx.insert(idx.end(), {i, j, segments + j, i, segments + j, segments + i});
    }
    Triangles(kNoTexture, v, idx);
}

void DrawList::Pie(Vec2 center, float radius, float startDegrees, float sweepDegrees, Color c) {
    if (_skipping) return;
    if (std::fabs(sweepDegrees) < 1e-3f) return;
    // One segment per six degrees, so a 90 degree sweep has 15. A negative sweep runs the other
    // way round.
    const int segments = std::max(2, static_cast<int>(std::fabs(sweepDegrees) / 6.0f));
    std::vector<DrawVertex> v{MakeVertex(center, c)};
    std::vector<int> idx;
    for (int i = 0; i <= segments; ++i) {
        const float a = (startDegrees + sweepDegrees * static_cast<float>(i) / segments) * kDeg2Rad;
        v.push_back(MakeVertex({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius}, c));
        // Vertex 0 is the centre, so rim point i sits at i + 1 and the triangle joins it to the
        // previous one.
        if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    Triangles(kNoTexture, v, idx);
}

void DrawList::Line(Vec2 a, Vec2 b, float width, Color c) {
    if (_skipping) return;
    const Vec2 d = (b - a).Normalized();
    // Half the width goes to each side of the line, in local units, so it scales with the
    // transform.
    const Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f);
    const DrawVertex v[4] = {MakeVertex(a + n, c), MakeVertex(b + n, c), MakeVertex(b - n, c), MakeVertex(a - n, c)};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    Triangles(kNoTexture, v, kQuad);
}

void DrawList::Polyline(std::span<const Vec2> points, float width, Color c, bool closed) {
    if (_skipping) return;
    if (points.size() < 2) return;
    for (size_t i = 0; i + 1 < points.size(); ++i) Line(points[i], points[i + 1], width, c);
    // With two points the closing line would only cover the first one again.
    if (closed && points.size() > 2) Line(points.back(), points.front(), width, c);
}

}  // namespace qe
