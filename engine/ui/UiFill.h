#pragma once
#include <vector>

#include "engine/render/RectF.h"

namespace qe {

enum class FillMode { Horizontal, Vertical, Radial };

// Triangles that cover the filled part of a rectangle (y up), with texture coordinates mapped
// linearly from the rectangle onto uv (normalised, y down, as atlas regions are).
struct FillGeometry {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    float Area() const;
};

class UiFill final {
public:
    // Horizontal fills from the left (or the right when reversed), vertical from the bottom (or top);
    // radial sweeps from startDegrees (90 = straight up) clockwise unless told otherwise.
    static FillGeometry Build(RectF rect, RectF uv, FillMode method, float amount, bool reversed = false,
                              float startDegrees = 90, bool clockwise = true);

private:
    static FillGeometry Linear(RectF rect, RectF uv, bool horizontal, float amount, bool reversed);
    static FillGeometry Radial(RectF rect, RectF uv, float amount, float startDegrees, bool clockwise);
};

}  // namespace qe
