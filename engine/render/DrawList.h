#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/render/RectF.h"
#include "engine/render/TextureBank.h"

namespace qe {

// One corner of a triangle, laid out like SDL_Vertex so the backend hands the array over unchanged.
struct DrawVertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

// A stretch of the list that the backend may keep as a texture and reuse while its key, version and
// size stay the same: static backdrops, a logo built from many layers. Its content is given in window
// pixels at `bounds`; when only the bounds move (a floating logo), the kept texture moves with them.
struct DrawCache {
    uint64_t key = 0;
    uint32_t version = 0;
    RectF bounds;         // pixels
    bool opaque = false;  // covers its bounds fully: copied without blending
    bool held = false;    // the backend holds it as it is: its content was left out (see HeldLayers)
    uint32_t firstBatch = 0, endBatch = 0;
    uint32_t firstVertex = 0, endVertex = 0;
};

// The kept layers a backend holds, each at the version and size it was painted at. A list given them
// leaves out the content of a layer the backend holds as it is (its primitives return at once): building
// a frame then costs nothing for what stands still. The backend keeps what it names until its next frame.
// Filled anew every frame without allocating: Clear, Add each layer, then Seal before any Has.
class HeldLayers {
public:
    void Clear() { _layers.clear(); }
    void Add(uint64_t key, uint32_t version, int width, int height) {
        _layers.push_back({key, version, width, height});
    }
    void Seal();  // sorts by key; of layers added twice (a coin image drawn at many places) one stays
    bool Has(uint64_t key, uint32_t version, RectF pixelBounds) const;

private:
    struct Layer {
        uint64_t key;
        uint32_t version;
        int width, height;
    };
    std::vector<Layer> _layers;
};

// A run of triangles that share a texture and a clip rectangle.
struct DrawBatch {
    TextureId texture = kNoTexture;
    bool clipped = false;
    RectF clip;  // pixels, when clipped
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// The frame's drawing, in order: everything on screen (world sprites, skeletons, particles, UI, text)
// becomes textured or plain triangles here, in window pixels (origin top-left, y down). Backends only
// ever draw a DrawList. Consecutive primitives with the same texture and clip merge into one batch.
// A transform stack maps the coordinates given to the primitives into pixels; feathers (the soft
// one-pixel edge that stands in for anti-aliasing) are given in pixels whatever the transform.
class DrawList final {
public:
    void Clear();

    void PushTransform(const Affine2D& localToPixels);  // multiplied onto the current one
    void PopTransform();
    const Affine2D& CurrentTransform() const { return _transforms.back(); }
    // Clip to a rectangle given in the current transform's space (its pixel bounding box is used),
    // intersected with any clip already pushed.
    void PushClip(RectF rect);
    void PopClip();
    // Everything drawn until EndCached() may be drawn from a kept texture (see DrawCache). The version
    // says what the content looks like; a producer that learns it while drawing passes it to EndCached.
    void BeginCached(uint64_t key, uint32_t version, RectF pixelBounds, bool opaque = false);
    void EndCached(uint32_t version = 0);
    // The layers the backend this list goes to holds (nullptr: none); kept over Clear().
    void SetHeld(const HeldLayers* held) { _held = held; }

    // Raw triangles; indices refer to the given vertices. Positions are transformed here.
    void Triangles(TextureId texture, std::span<const DrawVertex> vertices, std::span<const int> indices);
    // Textured quad: corners in order top-left, top-right, bottom-right, bottom-left; uv normalised, y down.
    void Quad(TextureId texture, const Vec2 corners[4], RectF uv, Color tint);
    void Image(TextureId texture, RectF dst, RectF uv, Color tint);  // axis aligned in local space

    void Rect(RectF r, Color c);
    void GradientRect(RectF r, Color top, Color bottom);
    // Filled rounded rectangle with a vertical gradient and an anti-aliasing feather (pixels).
    void RoundedRect(RectF r, float radius, Color top, Color bottom, float feather = 1.0f);
    void RoundedRect(RectF r, float radius, Color c, float feather = 1.0f) { RoundedRect(r, radius, c, c, feather); }
    void RoundedRectOutline(RectF r, float radius, float thickness, Color c);
    // Soft drop shadow: the rounded rectangle's colour fading to clear over `blur` pixels outside it.
    void Shadow(RectF r, float radius, float blur, Color c);
    void ConvexPolygon(std::span<const Vec2> points, Color c, float feather = 1.0f);
    // Per-point colours (a gradient over any convex shape).
    void ConvexPolygon(std::span<const Vec2> points, std::span<const Color> colors, float feather = 1.0f);
    void Circle(Vec2 center, float radius, Color c, float feather = 1.0f);
    void Ring(Vec2 center, float radius, float thickness, Color c);
    // Pie slice from startDegrees sweeping sweepDegrees counter-clockwise (0 = +x, in the local space).
    void Pie(Vec2 center, float radius, float startDegrees, float sweepDegrees, Color c);
    void Line(Vec2 a, Vec2 b, float width, Color c);
    void Polyline(std::span<const Vec2> points, float width, Color c, bool closed = false);

    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    const std::vector<DrawBatch>& Batches() const { return _batches; }
    const std::vector<DrawCache>& Caches() const { return _caches; }
    size_t TriangleCount() const { return _indices.size() / 3; }

    // Points of a rounded rectangle's outline (counter-clockwise in y-up space), for shapes that are
    // transformed before they are drawn (skeleton slots).
    static std::vector<Vec2> RoundedRectPoints(RectF r, float radius, int segmentsPerCorner = 6);
    static std::vector<Vec2> CirclePoints(Vec2 center, float radius, int segments);

private:
    DrawBatch& BatchFor(TextureId texture);
    float PixelScale() const;  // how many pixels one local unit spans (for feathers)
    void FeatheredFan(std::span<const Vec2> pixelPoints, std::span<const Color> colors, float feather);

    std::vector<DrawVertex> _vertices;
    std::vector<int> _indices;
    std::vector<DrawBatch> _batches;
    std::vector<Affine2D> _transforms = std::vector<Affine2D>(1);
    std::vector<RectF> _clips;
    std::vector<DrawCache> _caches;
    std::vector<Vec2> _scratchPixels;
    std::vector<Color> _scratchColors;
    bool _inCache = false;
    bool _skipping = false;  // in a held layer: primitives add nothing
    bool _breakBatch = false;
    const HeldLayers* _held = nullptr;  // the next primitive starts a new batch (a cache began or ended)
};

// Byte colour of a float colour, channels clamped.
DrawVertex MakeVertex(Vec2 p, Color c, Vec2 uv = {});

}  // namespace qe
