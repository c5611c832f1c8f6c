#pragma once
#include "engine/Colored.h"
#include "engine/render/SpriteRegion.h"
#include "engine/render/WorldVisual.h"

namespace qe {

// A sprite region drawn at its object's transform: sized by the region's pixels per unit, placed by
// its pivot, tinted by colour (alpha included); a negative scale mirrors it.
class SpriteView final : public WorldVisual, public Colored {
public:
    const SpriteRegion* sprite = nullptr;
    Color color = Color::White();

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    void Draw(const WorldDrawContext& context) override;
    // The sprite's corners in world units (bottom-left, bottom-right, top-right, top-left).
    void WorldCorners(Vec2 out[4]) const;
};

}  // namespace qe
