/*
 * Searches canvases and their laid-out nodes in reverse draw order and stops at the first node
 * that takes taps and contains the pixel.
 */
#include "engine/ui/UiHit.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiTree.h"

namespace qe {
namespace {

bool TakesTaps(const UiNode& node) {
    if (!node.blocksTaps) return false;
    for (UiGraphic* g : node.object->All<UiGraphic>())
        if (g->Enabled() && g->takesPointer) return true;
    return false;
}

}  // namespace

std::optional<UiHit> UiHit::At(World& world, Vec2 pixel, Vec2 viewport) {
    auto canvases = world.FindAll<UiCanvas>();
    std::erase_if(canvases, [](UiCanvas* c) { return !c->Enabled() || !c->IsSortingRoot(); });
    // The sort is stable, so canvases with equal drawOrder keep the order they were found in, and
    // the later one is tested first.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](UiCanvas* a, UiCanvas* b) { return a->drawOrder < b->drawOrder; });
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const auto nodes = UiTree::Layout(**it, viewport);
        for (auto n = nodes.rbegin(); n != nodes.rend(); ++n)
            if (TakesTaps(*n) && n->Contains(pixel)) {
                UiCanvas* root = *it;
                // The scale comes from the outermost canvas up the hierarchy, while the hit still
                // reports the sorting canvas it was found in.
                for (Transform* t = root->GetTransform().Parent(); t; t = t->Parent())
                    if (auto* c = t->Owner().Get<UiCanvas>()) root = c;
                return UiHit{*n, *it, root->ScaleFor(viewport)};
            }
    }
    return std::nullopt;
}

}  // namespace qe
