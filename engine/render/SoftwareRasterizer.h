#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RectF.h"
#include "engine/render/TextureBank.h"

namespace qe {

// Where the rasterizer draws: 32-bit pixels 0xAARRGGBB with premultiplied colour, rows `pitch` pixels apart.
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int firstRow = 0;  // rows above it are left alone (a band of the frame drawn on another thread)
};

// Fills the triangles of a DrawList into a pixel buffer on the CPU: per-vertex colour, textures
// (nearest texel), clip rectangles and source-over blending in premultiplied form. Spans are
// computed per row, and triangles of one flat colour take a fast path, since backdrops are mostly that.
class SoftwareRasterizer final {
public:
    // Draws batches [first, end) with vertex positions shifted by -offset (drawing into a kept layer).
    static void DrawBatches(const DrawList& list, const TextureBank& textures, uint32_t first, uint32_t end,
                            Vec2 offset, const PixelTarget& target);
    // Source-over of a premultiplied image at (x, y); opaque images are copied.
    static void Composite(const PixelTarget& target, const uint32_t* image, int w, int h, int x, int y, bool opaque);
    static void Clear(const PixelTarget& target, uint32_t pixel);

    // A kept image's rows as runs of pixels to copy (all opaque) or to blend (partly covered); what is
    // left out is clear. Found once when the image is drawn, so that compositing it skips the clear
    // parts, copies the opaque ones without blending and blends only the edges.
    struct Run {
        uint32_t start = 0, length = 0;
        bool blend = false;
    };
    struct Runs {
        std::vector<Run> runs;
        std::vector<uint32_t> rowFirst;  // runs of row y are [rowFirst[y], rowFirst[y + 1])
    };
    static void FindRuns(const uint32_t* image, int w, int h, Runs& out);
    static void Composite(const PixelTarget& target, const uint32_t* image, int w, int h, int x, int y,
                          const Runs& runs);

private:
    struct Corner {
        float x, y;
        float r, g, b, a;  // premultiplied, 0..255
        float u, v;
    };
    struct Clip {
        int l, t, r, b;
    };
    static void Triangle(const PixelTarget& target, const Corner c[3], const TextureBank::Entry* texture, Clip clip);
    // Two triangles forming an upright textured rectangle of one colour (sprites, glyphs): a blit.
    static bool TryQuad(const PixelTarget& target, const DrawVertex* v, Vec2 offset, const TextureBank::Entry& texture,
                        Clip clip);
};

}  // namespace qe
