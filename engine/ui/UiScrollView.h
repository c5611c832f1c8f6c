#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UiPointerHandler.h"

namespace qe {

class UiRect;

// Sits on the viewport element (give it a UiMask to clip) and moves its content child by dragging,
// then lets it glide on with inertia, never past the content's edges. Runs on real time.
class UiScrollView final : public Component, public UiPointerHandler {
public:
    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed left after one second

    bool TakesPress() const override { return false; }
    bool WantsDrag() const override { return true; }
    void OnDragBegin(const UiPointerEvent& e) override;
    void OnDrag(const UiPointerEvent& e) override;
    void OnDragEnd(const UiPointerEvent& e) override;
    void OnUpdate() override;

    Vec2 Velocity() const { return _velocity; }
    bool IsDragging() const { return _dragging; }
    // 0..1 of the scrollable range (0 = start: left or top).
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // The viewport's size in canvas units; the canvas updates it as it lays out.
    void SetViewSize(Vec2 size) { _viewSize = size; }

private:
    Vec2 Clamp(Vec2 position) const;
    void MoveBy(Vec2 delta);
    RectF ContentRectAt(Vec2 position) const;

    bool _dragging = false;
    Vec2 _velocity;
    Vec2 _viewSize;
};

}  // namespace qe
