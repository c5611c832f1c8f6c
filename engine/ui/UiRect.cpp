/*
 * Turns anchors, pivot, extra size and the transform's position into a rectangle: PivotPoint
 * places the pivot in the parent's space, and Layout spreads the size around that point.
 */
#include "engine/ui/UiRect.h"

#include "engine/SceneObject.h"

namespace qe {

Vec2 UiRect::AnchoredPosition() const { return GetTransform().pos.XY(); }

void UiRect::SetAnchoredPosition(Vec2 position) {
    GetTransform().pos.x = position.x;
    GetTransform().pos.y = position.y;
}

UiRect& UiRect::Anchor(Vec2 anchorAndPivot, Vec2 position, Vec2 size) {
    anchorLow = anchorHigh = pivot = anchorAndPivot;
    sizeExtra = size;
    SetAnchoredPosition(position);
    return *this;
}

UiRect& UiRect::FillParent(float left, float bottom, float right, float top) {
    anchorLow = {0, 0};
    anchorHigh = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeExtra = {-(left + right), -(bottom + top)};
    // Uneven insets shift the centre. With left 20 and right 60 in a parent 1000 wide, the width
    // is 920 and the position -20, so the pivot lands on 480 and the edges on 20 and 940.
    SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
    return *this;
}

Vec2 UiRect::PivotPoint(RectF parent) const {
    const Vec2 lo{parent.x + anchorLow.x * parent.w, parent.y + anchorLow.y * parent.h};
    const Vec2 hi{parent.x + anchorHigh.x * parent.w, parent.y + anchorHigh.y * parent.h};
    // The pivot also chooses the point between the two anchors that the position is measured from.
    return Vec2{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y} + AnchoredPosition();
}

RectF UiRect::Layout(RectF parent) const {
    const Vec2 span{(anchorHigh.x - anchorLow.x) * parent.w, (anchorHigh.y - anchorLow.y) * parent.h};
    const Vec2 size = span + sizeExtra;
    const Vec2 at = PivotPoint(parent);
    return {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}

}  // namespace qe
