#pragma once
#include "engine/Ref.h"
#include "engine/ui/UiGraphic.h"

namespace qe {

class SceneObject;

// Covers its element's rectangle except a round hole, the way a sprite mask lets a scene show
// through: the hole sits on the `mask` object (an element under the same parent) and its radius is
// maskRadius times that object's scale, so scaling the mask opens or closes the iris. Without a mask,
// or at scale 0, the whole rectangle is covered.
class UiIris final : public UiGraphic {
public:
    Ref<SceneObject> mask;
    float maskRadius = 160;  // canvas units at mask scale 1

    void DrawGraphic(const UiDrawInfo& info, const UiNode& node) override;
    // The hole's radius now, in canvas units.
    float HoleRadius() const;
};

}  // namespace qe
