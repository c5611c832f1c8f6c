#include "engine/ui/UiCanvas.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTree.h"

namespace qe {

float UiCanvas::ScaleFor(Vec2 viewport) const {
    return std::max(1e-4f, std::min(viewport.x / referenceSize.x, viewport.y / referenceSize.y));
}

Vec2 UiCanvas::SizeFor(Vec2 viewport) const { return viewport / ScaleFor(viewport); }

bool UiCanvas::IsSortingRoot() const {
    if (overrideSorting) return true;
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->Owner().GetComponent<UiCanvas>()) return false;
    return true;
}

void UiCanvas::DrawOverlay(const ScreenDrawContext& context) {
    if (!IsSortingRoot()) return;  // drawn as part of the canvas above it
    UiCanvas* root = this;
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (UiCanvas* c = t->Owner().GetComponent<UiCanvas>()) root = c;
    const UiDrawInfo info{context.list, context.graphics, root->ScaleFor(context.viewport)};
    for (const UiNode& node : UiTree::Layout(*this, context.viewport)) {
        if (auto* scroll = node.object->GetComponent<UiScrollView>()) scroll->SetViewSize({node.rect.w, node.rect.h});
        for (UiGraphic* g : node.object->GetComponents<UiGraphic>())
            if (g->Enabled()) g->DrawGraphic(info, node);
    }
}

}  // namespace qe
