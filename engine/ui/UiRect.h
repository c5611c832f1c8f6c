#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/RectF.h"

namespace qe {

// Where a UI element sits inside its parent's rectangle (canvas units, y up, origin bottom-left).
// Anchors are fractions of the parent's rectangle; the pivot is a fraction of this one. The anchored
// position is the transform's local x and y, so tweens that move an object move its UI element; the
// transform's scale and rotation turn the element about its pivot.
class UiRect final : public Component {
public:
    Vec2 anchorLow{0.5f, 0.5f};
    Vec2 anchorHigh{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeExtra{100, 100};  // size beyond the anchors' span (the size itself when the anchors meet)

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // Anchors at one point (e.g. {0.5, 1} top centre) with the pivot there too.
    UiRect& Anchor(Vec2 anchorAndPivot, Vec2 position, Vec2 size);
    // Stretches over the parent, less the insets.
    UiRect& FillParent(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // This element's rectangle given its parent's (both in the parent's space, before scale and rotation).
    RectF Layout(RectF parent) const;
    // The point of the parent's space that the pivot sits on.
    Vec2 PivotPoint(RectF parent) const;
};

}  // namespace qe
