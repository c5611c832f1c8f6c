#pragma once
#include "engine/Component.h"
#include "engine/render/DrawContext.h"

namespace qe {

// Sorting layers from back to front; visuals may use any int in between.
namespace DrawLayer {
constexpr int Background = -100;
constexpr int Default = 0;
constexpr int Foreground = 100;
}  // namespace DrawLayer

// Base of everything drawn in the world (sprites, tile layers, particles, lines, skeletons).
// Drawn back to front by (drawLayer, drawOrder, larger world z first, creation order), by every
// camera whose culling mask holds the object's layer.
class WorldVisual : public Component {
public:
    int drawLayer = DrawLayer::Default;
    int drawOrder = 0;

    virtual void Draw(const WorldDrawContext& context) = 0;
};

}  // namespace qe
