/*
 * Converts between viewport pixels and world units around the owner's position, flipping y because
 * pixels count downwards. With a height of 1080 and halfHeight 5.4, one unit is 100 pixels.
 */
#include "engine/render/OrthoCamera.h"

#include "engine/SceneObject.h"

namespace qe {

Vec2 OrthoCamera::ScreenToWorld(Vec2 pixel, Vec2 viewport) const {
    const float ppu = PixelsPerUnit(viewport);
    const Vec2 eye = Owner().GetTransform().Position().XY();
    return {eye.x + (pixel.x - viewport.x * 0.5f) / ppu, eye.y - (pixel.y - viewport.y * 0.5f) / ppu};
}

Vec2 OrthoCamera::WorldToScreen(Vec2 world, Vec2 viewport) const {
    const float ppu = PixelsPerUnit(viewport);
    const Vec2 eye = Owner().GetTransform().Position().XY();
    return {viewport.x * 0.5f + (world.x - eye.x) * ppu, viewport.y * 0.5f - (world.y - eye.y) * ppu};
}

RectF OrthoCamera::VisibleWorld(Vec2 viewport) const {
    const float halfH = halfHeight;
    // A viewport without height has no aspect to follow, so the view is taken as square.
    const float halfW = viewport.y > 0 ? halfH * viewport.x / viewport.y : halfH;
    const Vec2 eye = Owner().GetTransform().Position().XY();
    return {eye.x - halfW, eye.y - halfH, 2 * halfW, 2 * halfH};
}

}  // namespace qe
