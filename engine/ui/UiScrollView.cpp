/*
 * Scrolls a content element inside a view by changing its anchored position. Drags and the glide
 * after them both go through MoveBy, which limits the move with Clamp, and Clamp measures the
 * content with ContentRectAt. The results depend on _viewSize, so it has to be set before
 * positions are read or written; drag events refresh it as well.
 */
#include "engine/ui/UiScrollView.h"

#include <cmath>

#include "engine/World.h"
#include "engine/ui/UiRect.h"

namespace qe {

// Moves the content for a moment so that UiRect::Layout can answer for another position, then puts
// it back. The content must not be null, which the callers check first.
RectF UiScrollView::ContentRectAt(Vec2 position) const {
    UiRect* c = content.Get();
    const Vec2 saved = c->AnchoredPosition();
    c->SetAnchoredPosition(position);
    const RectF r = c->Layout({0, 0, _viewSize.x, _viewSize.y});
    c->SetAnchoredPosition(saved);
    return r;
}

Vec2 UiScrollView::Clamp(Vec2 position) const {
    if (!content) return position;
    const RectF r = ContentRectAt(position);
    Vec2 fix;
    // Content larger than the view must cover it; smaller content stays at its start edge.
    if (r.w > _viewSize.x) {
        // The content's left edge may not pass the view's. In a view 400 wide, content 1000 wide
        // can have r.x from -600 to 0, so r.x = 20 is moved back by 20.
        if (r.x > 0) fix.x = -r.x;
        if (r.Right() < _viewSize.x) fix.x = _viewSize.x - r.Right();
    } else {
        fix.x = -r.x;
    }
    if (r.h > _viewSize.y) {
        if (r.y > 0) fix.y = -r.y;
        if (r.Bottom() < _viewSize.y) fix.y = _viewSize.y - r.Bottom();
    } else {
        // With y up, Bottom() is the upper edge, so small content is held to the top of the view.
        fix.y = _viewSize.y - r.Bottom();
    }
    return position + fix;
}

void UiScrollView::MoveBy(Vec2 delta) {
    if (!content) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    const Vec2 from = content->AnchoredPosition();
    const Vec2 to = Clamp(from + delta);
    content->SetAnchoredPosition(to);
    // A move that Clamp altered has met an edge, so the speed on that axis is dropped and the
    // glide stops there.
    if (to.x != from.x + delta.x) _velocity.x = 0;
    if (to.y != from.y + delta.y) _velocity.y = 0;
}

void UiScrollView::OnDragBegin(const UiPointerEvent& e) {
    _dragging = true;
    _velocity = {};
    _viewSize = {e.elementRect.w, e.elementRect.h};
}

void UiScrollView::OnDrag(const UiPointerEvent& e) {
    _viewSize = {e.elementRect.w, e.elementRect.h};
    MoveBy(e.canvasDelta);
    const float dt = GetWorld().Time().realStep;
    // Averages the old speed with this frame's to smooth out jitter: 10 units in 0.02 s is 500 per
    // second, so from rest the speed becomes 250, then 375. A step of 0 is skipped to avoid
    // dividing by it.
    if (dt > 0) _velocity = Lerp(Vec3(_velocity), Vec3(e.canvasDelta / dt), 0.5f).XY();
}

void UiScrollView::OnDragEnd(const UiPointerEvent&) {
    _dragging = false;
    if (!inertia) _velocity = {};
}

void UiScrollView::OnUpdate() {
    if (_dragging || (_velocity.x == 0 && _velocity.y == 0)) return;
    const float dt = GetWorld().Time().realStep;
    MoveBy(_velocity * dt);
    // The power of dt makes the slowdown independent of frame rate. It never reaches zero by
    // itself in a few steps, hence the cut-off below 1 unit per second.
    _velocity *= std::pow(decelerationRate, dt);
    if (_velocity.Length() < 1) _velocity = {};
}

Vec2 UiScrollView::NormalizedPosition() const {
    if (!content) return {};
    const RectF r = ContentRectAt(content->AnchoredPosition());
    const float rangeX = r.w - _viewSize.x, rangeY = r.h - _viewSize.y;
    return {rangeX > 0 ? Clamp01(-r.x / rangeX) : 0, rangeY > 0 ? Clamp01((r.Bottom() - _viewSize.y) / rangeY) : 0};
}

void UiScrollView::SetNormalizedPosition(Vec2 n) {
    if (!content) return;
    const Vec2 at = content->AnchoredPosition();
    const RectF r = ContentRectAt(at);
    const float rangeX = std::max(0.0f, r.w - _viewSize.x), rangeY = std::max(0.0f, r.h - _viewSize.y);
    // Adds the distance between the wanted edge and the present one to the position, which works
    // for any anchors and pivot.
    const Vec2 target{at.x + (-n.x * rangeX - r.x), at.y + (n.y * rangeY + _viewSize.y - r.Bottom())};
    content->SetAnchoredPosition(Clamp(target));
}

}  // namespace qe
