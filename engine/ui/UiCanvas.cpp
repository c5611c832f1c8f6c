/*
 * Scales a canvas to the viewport and draws its laid-out nodes in order. A canvas that is not a
 * sorting root draws nothing itself. The subtree of an element with an enabled UiKeep is drawn
 * between BeginCached and EndCached, while HashNode gathers a value for its look.
 */
#include "engine/ui/UiCanvas.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiKeep.h"
#include "engine/ui/UiLook.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTree.h"

namespace qe {

float UiCanvas::ScaleFor(Vec2 viewport) const {
    // The smaller ratio lets the whole reference area fit: 2560x1080 gives min(1.33, 1) = 1 and a
    // canvas 2560 units wide. The floor keeps SizeFor from dividing by zero when the viewport is
    // empty.
    return std::max(1e-4f, std::min(viewport.x / referenceSize.x, viewport.y / referenceSize.y));
}

Vec2 UiCanvas::SizeFor(Vec2 viewport) const { return viewport / ScaleFor(viewport); }

bool UiCanvas::IsSortingRoot() const {
    if (overrideSorting) return true;
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->Owner().Get<UiCanvas>()) return false;
    return true;
}

void UiCanvas::HashNode(UiLook& look, const UiNode& node, bool isKeptRoot) {
    // The kept element may move as a whole; what is inside it may not, unnoticed.
    const Transform& t = node.object->GetTransform();
    if (!isKeptRoot) look.Mix(t.pos.XY());
    look.Mix(t.scale.XY());
    look.Mix(t.angles.z);
    look.Mix(node.alpha);
    if (const UiRect* r = node.object->Get<UiRect>()) {
        look.Mix(r->anchorLow);
        look.Mix(r->anchorHigh);
        look.Mix(r->pivot);
        look.Mix(r->sizeExtra);
    }
    for (const UiGraphic* g : node.object->All<UiGraphic>()) g->HashLook(look);
}

void UiCanvas::DrawOverlay(const ScreenDrawContext& context) {
    if (!IsSortingRoot()) return;  // drawn as part of the canvas above it
    // Ends at the outermost canvas, so a nested one with its own sorting still shares that
    // canvas's scale.
    UiCanvas* root = this;
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (UiCanvas* c = t->Owner().Get<UiCanvas>()) root = c;
    const UiDrawInfo info{context.list, context.graphics, root->ScaleFor(context.viewport)};
    SceneObject* kept = nullptr;  // the element whose subtree is being drawn into a kept texture
    UiLook look;
    for (const UiNode& node : UiTree::Layout(*this, context.viewport)) {
        // Relies on the layout listing a subtree without gaps: the first node outside it closes
        // the texture. This comes before the UiKeep check so that one kept element can directly
        // follow another.
        if (kept && !node.object->GetTransform().IsChildOf(kept->GetTransform())) {
            context.list.EndCached(look.Value());
            kept = nullptr;
        }
        // A UiKeep inside a kept subtree is ignored and drawn as part of the outer one.
        if (UiKeep* keep = node.object->Get<UiKeep>(); keep && !kept && keep->Enabled()) {
            const RectF b = node.PixelBounds();
            // The margin is in canvas units: 4 at scale 0.5 adds 2 pixels on each side.
            const float m = keep->margin * info.canvasScale;
            context.list.BeginCached(reinterpret_cast<uintptr_t>(keep), 1,
                                     {b.x - m, b.y - m, b.w + 2 * m, b.h + 2 * m});
            kept = node.object;
            look = UiLook{};
            // HashNode mixes only a node's own settings, so the scale and the laid-out size are
            // added here.
            look.Mix(info.canvasScale);
            look.Mix(Vec2{node.rect.w, node.rect.h});
        }
        if (kept) HashNode(look, node, node.object == kept);
        if (auto* scroll = node.object->Get<UiScrollView>()) scroll->SetViewSize({node.rect.w, node.rect.h});
        for (UiGraphic* g : node.object->All<UiGraphic>())
            if (g->Enabled()) g->DrawGraphic(info, node);
    }
    // A kept subtree at the end of the list has no later node to close it.
    if (kept) context.list.EndCached(look.Value());
}

}  // namespace qe
