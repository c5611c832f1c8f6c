#pragma once
#include <optional>

#include "engine/ui/UiNode.h"

namespace qe {

class UiCanvas;
class World;

// The topmost UI element under a window pixel: canvases from the highest sorting order down, and in
// a canvas the last drawn element first. Only graphics that take taps count; the first one found
// ends the search, whether or not anything above it handles taps (so a full-screen blocker swallows them).
struct UiHit {
    UiNode node;
    UiCanvas* canvas = nullptr;
    float canvasScale = 1;

    static std::optional<UiHit> At(World& world, Vec2 pixel, Vec2 viewport);
};

}  // namespace qe
