/*
 * Flattens the element tree into the list of nodes that belong to one canvas. Layout starts at the
 * outermost canvas even for a nested one, because scale, alpha, clips and transforms come down
 * from the ancestors. Walker then goes depth first, parents before children, and adds only the
 * nodes that the target canvas owns.
 */
#include "engine/ui/UiTree.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiRect.h"

namespace qe {
namespace {

struct Walker {
    UiCanvas& target;
    UiCanvas& root;
    std::vector<UiNode> out;

    // inherited comes by value, so what one child changes does not reach its siblings. An object
    // that is not live drops its whole subtree.
    void Visit(SceneObject& object, RectF parentRect, const Affine2D& parentMatrix, UiNode inherited, bool emitting) {
        if (!object.IsLive()) return;
        UiNode node = inherited;
        node.object = &object;
        const UiRect* r = object.Get<UiRect>();
        node.rect = r ? r->Layout(parentRect) : parentRect;
        const Transform& t = object.GetTransform();
        const Vec2 pivot = r ? r->PivotPoint(parentRect) : node.rect.Center();
        // Turns and scales about the pivot. With the pivot at (100, 50) and scale 2, the point
        // (110, 50) goes to (120, 50) while the pivot stays put. The transform's position is not
        // applied here, as PivotPoint already includes it.
        node.toPixels =
            parentMatrix * Affine2D::TRS(pivot, t.angles.z, t.scale.XY()) * Affine2D::TRS(-pivot, 0, {1, 1});
        if (const UiGroup* g = object.Get<UiGroup>()) {
            node.alpha *= g->alpha;
            node.acceptsInput = node.acceptsInput && g->acceptsInput;
            node.blocksTaps = node.blocksTaps && g->blocksTaps;
        }
        // A nested canvas that overrides sorting takes its subtree out of the surrounding list,
        // and into this one if it is the target. Without the override its elements stay with the
        // canvas around it.
        if (UiCanvas* c = object.Get<UiCanvas>(); c && c != &root && c->overrideSorting) emitting = c == &target;
        if (emitting) out.push_back(node);
        // Comes after the push, so a mask clips its children but not itself. Nested masks
        // intersect.
        if (object.Get<UiMask>()) {
            const RectF bounds = node.PixelBounds();
            node.clip = node.clipped ? RectF::Intersect(node.clip, bounds) : bounds;
            node.clipped = true;
        }
        for (Transform* child : t.Children()) Visit(child->Owner(), node.rect, node.toPixels, node, emitting);
    }
};

// Climbs to the top and keeps the last canvas seen, which is the given one if there is none above.
UiCanvas& OutermostCanvas(UiCanvas& canvas) {
    UiCanvas* found = &canvas;
    for (Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent())
        if (UiCanvas* c = t->Owner().Get<UiCanvas>()) found = c;
    return *found;
}

}  // namespace

std::vector<UiNode> UiTree::Layout(UiCanvas& canvas, Vec2 viewport) {
    UiCanvas& root = OutermostCanvas(canvas);
    // With a scale of 0.5 and a viewport 540 high, canvas y 0 maps to pixel 540 and y 1080 to
    // pixel 0.
    const float s = root.ScaleFor(viewport);
    const Vec2 size = root.SizeFor(viewport);
    // Canvas units (y up) to window pixels (y down).
    const Affine2D toPixels{s, 0, 0, -s, 0, viewport.y};
    Walker walker{canvas, root, {}};
    SceneObject& rootObject = root.Owner();
    UiNode base;
    base.object = &rootObject;
    base.rect = {0, 0, size.x, size.y};
    base.toPixels = toPixels;
    if (&canvas == &root) walker.out.push_back(base);
    for (Transform* child : rootObject.GetTransform().Children())
        walker.Visit(child->Owner(), base.rect, toPixels, base, &canvas == &root);
    // A member is not moved out implicitly on return, so the move avoids copying the list.
    return std::move(walker.out);
}

}  // namespace qe
