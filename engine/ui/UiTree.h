#pragma once
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/UiNode.h"

namespace qe {

class UiCanvas;

// Lays a canvas out: every active element under it, in drawing order, with nested canvases that
// override sorting left to their own pass.
class UiTree final {
public:
    static std::vector<UiNode> Layout(UiCanvas& canvas, Vec2 viewport);
};

}  // namespace qe
