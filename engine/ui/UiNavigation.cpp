/*
 * Moves the keyboard or controller selection between UI elements. Navigate reads the direction
 * buttons and Submit, gathers the usable selectables of one canvas with their pixel centres, and
 * looks for the selected one among them. If it is there, a direction picks the best neighbour on
 * that side; if not, the first candidate is selected instead.
 */
#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/input/InputQuery.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiTree.h"

namespace qe {
namespace {

struct Candidate {
    UiSelectable* selectable;
    Vec2 center;  // pixels
};

// Interactable selectables of the highest canvas that has any: a popup takes the keyboard from the screen under it.
std::vector<Candidate> Candidates(World& world, Vec2 viewport) {
    auto canvases = world.FindAll<UiCanvas>();
    std::erase_if(canvases, [](UiCanvas* c) { return !c->Enabled() || !c->IsSortingRoot(); });
    // Highest drawOrder comes first; the stable sort leaves canvases of equal order as FindAll
    // gave them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](UiCanvas* a, UiCanvas* b) { return a->drawOrder > b->drawOrder; });
    for (UiCanvas* canvas : canvases) {
        std::vector<Candidate> found;
        for (const UiNode& n : UiTree::Layout(*canvas, viewport))
            if (auto* s = n.object->Get<UiSelectable>(); s && s->Runs() && s->IsInteractable())
                found.push_back({s, n.PixelBounds().Center()});
        if (!found.empty()) return found;
    }
    return {};
}

// The score is the distance along dir plus twice the sideways offset, and the lowest wins. Going
// right, an element at (150, 0) scores 150 and beats one at (100, 40), which scores 100 + 80.
UiSelectable* Nearest(const std::vector<Candidate>& all, Vec2 from, Vec2 dir) {
    UiSelectable* best = nullptr;
    float bestScore = INFINITY;
    for (const Candidate& c : all) {
        const Vec2 d = c.center - from;
        const float along = d.Dot(dir);
        // Drops the starting element itself, at distance 0, and whatever lies level with it or
        // behind it.
        if (along <= 1) continue;
        const float across = std::fabs(d.x * dir.y - d.y * dir.x);
        const float score = along + across * 2;
        if (score < bestScore) {
            bestScore = score;
            best = c.selectable;
        }
    }
    return best;
}

}  // namespace

void UiEventSystem::Navigate(World& world, InputQuery& input, Vec2 viewport) {
    struct Way {
        const char* button;
        Vec2 dir;  // pixels, y down
    };
    static constexpr Way kWays[] = {{"Left", {-1, 0}}, {"Right", {1, 0}}, {"Up", {0, -1}}, {"Down", {0, 1}}};
    const bool submit = input.GetButtonDown("Submit");
    const Way* way = nullptr;
    // The last match wins, so Left and Down pressed in one frame move down.
    for (const Way& w : kWays)
        if (input.GetButtonDown(w.button)) way = &w;
    if (!submit && !way) return;
    const auto all = Candidates(world, viewport);
    UiSelectable* current = _selected.Get();
    const auto here = std::find_if(all.begin(), all.end(), [&](const Candidate& c) { return c.selectable == current; });
    if (here == all.end()) {
        // Nothing selected on the top canvas yet: the first press selects, and Submit presses at once.
        Select(all.empty() ? nullptr : all.front().selectable);
        if (submit && Selected()) Selected()->OnSubmit();
        return;
    }
    if (way)
        if (UiSelectable* next = Nearest(all, here->center, way->dir)) Select(next);
    // current was read before the move, so a direction and Submit in one frame press the element
    // being left.
    if (submit) current->OnSubmit();
}

}  // namespace qe
