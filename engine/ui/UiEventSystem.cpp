/*
 * Sends pointers to UI handlers by way of captures. A press that hits the UI creates a Capture
 * naming a press handler and a drag handler, and later movement and release go to these, whatever
 * is under the pointer by then. BeginFrame refreshes the group flags, takes each pointer through
 * down, held and up, cancels captures whose pointer is gone, and then navigates. Handlers are
 * looked up from their Ref again at each step, because a callback may have changed things in
 * between.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/input/InputQuery.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiHit.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiTree.h"

namespace qe {
namespace {

// Gives null for a null component as well, so the result of an empty Ref can be passed straight
// in.
UiPointerHandler* AsHandler(Component* c) { return dynamic_cast<UiPointerHandler*>(c); }

// The nearest handler at or above the object, up to its canvas.
template <class Pred>
Component* FindHandler(SceneObject* object, Pred&& accept) {
    for (SceneObject* o = object; o; o = o->Parent()) {
        for (const auto& c : o->Components())
            if (auto* h = AsHandler(c.get()); h && c->Runs() && accept(*h)) return c.get();
        // Checked after the components, so handlers on the canvas object itself still get their
        // turn.
        if (o->Get<UiCanvas>()) break;
    }
    return nullptr;
}

// Lays the canvas out again to find where the object is now. Empty when no sorting root is above
// it or the layout does not list it.
std::optional<UiNode> NodeOf(World& world, SceneObject& object, Vec2 viewport) {
    UiCanvas* canvas = nullptr;
    for (SceneObject* o = &object; o && !canvas; o = o->Parent())
        if (auto* c = o->Get<UiCanvas>(); c && c->IsSortingRoot()) canvas = c;
    if (!canvas) return std::nullopt;
    (void)world;
    for (const UiNode& n : UiTree::Layout(*canvas, viewport))
        if (n.object == &object) return n;
    return std::nullopt;
}

// An object counts as under itself.
bool IsUnder(SceneObject* object, SceneObject* ancestor) {
    for (SceneObject* o = object; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

UiEventSystem& UiEventSystem::Of(World& world) {
    if (auto* existing = world.GetSystem<UiEventSystem>()) return *existing;
    return world.AddSystem<UiEventSystem>();
}

void UiEventSystem::Select(UiSelectable* selectable) {
    // The old element is told first, so two are never marked selected by this call. Null just
    // clears the selection.
    if (UiSelectable* old = _selected.Get()) old->SetSelected(false);
    _selected = Ref<UiSelectable>(selectable);
    if (selectable) selectable->SetSelected(true);
}

bool UiEventSystem::IsPointerOverUi(int pointerId) const {
    return std::any_of(_captures.begin(), _captures.end(), [&](const Capture& c) { return c.pointerId == pointerId; });
}

void UiEventSystem::RefreshGroupFlags(World& world) {
    // Closed groups are few (often none): walk up from each selectable comparing owners, not casting.
    _closedGroups.clear();
    world.ForEachFound<UiGroup>([&](UiGroup& g) {
        if (!g.acceptsInput) _closedGroups.push_back(&g.Owner());
    });
    world.ForEachFound<UiSelectable>([&](UiSelectable& s) {
        bool allowed = true;
        // Without closed groups there is nothing to walk for. Otherwise one closed group anywhere
        // above is enough; an open group nearer the element does not outweigh it.
        if (!_closedGroups.empty())
            for (const SceneObject* o = &s.Owner(); o && allowed; o = o->Parent())
                // An object's first group is the one that counts.
                if (std::find(_closedGroups.begin(), _closedGroups.end(), o) != _closedGroups.end())
                    if (const UiGroup* g = o->Get<UiGroup>()) allowed = g->acceptsInput;
        s.SetGroupInteractable(allowed);
    });
}

void UiEventSystem::BeginFrame(World& world) {
    InputQuery* input = InputQuery::Find(world);
    if (!input) return;
    // Must come before the pointers, so that this frame's presses see the current flags.
    RefreshGroupFlags(world);
    const Vec2 viewport = RenderSystem::Of(world).Viewport();
    for (const Pointer& p : input->Pointers()) {
        auto it =
            std::find_if(_captures.begin(), _captures.end(), [&](const Capture& c) { return c.pointerId == p.id; });
        if (p.down && it == _captures.end() && !p.claimed) {
            PointerDown(world, p, viewport);
            // PointerDown may have added a capture, which invalidates the iterator, or none if it
            // hit nothing, so search again.
            it =
                std::find_if(_captures.begin(), _captures.end(), [&](const Capture& c) { return c.pointerId == p.id; });
        }
        if (it == _captures.end()) continue;
        if (p.held && !p.up) PointerHeld(world, *it, p, viewport);
        // Not exclusive with the press above: a tap that goes down and up within one frame gets
        // both calls.
        if (p.up) {
            PointerUp(world, *it, p, viewport);
            _captures.erase(it);
        }
    }
    // Pointers that vanished (focus loss) end their captures.
    std::erase_if(_captures, [&](const Capture& c) {
        const auto ps = input->Pointers();
        const bool gone = std::none_of(ps.begin(), ps.end(), [&](const Pointer& p) { return p.id == c.pointerId; });
        if (gone)
            if (auto* h = AsHandler(c.press.Get())) h->OnPointerCancel();
        return gone;
    });
    Navigate(world, *input, viewport);
}

void UiEventSystem::PointerDown(World& world, const Pointer& p, Vec2 viewport) {
    const auto hit = UiHit::At(world, p.position, viewport);
    if (!hit) return;
    Capture c;
    c.pointerId = p.id;
    c.canvasScale = hit->canvasScale;
    // The two are sought separately, so a button can take the press while a scroll view above it
    // takes the drag.
    c.press = Ref<Component>(FindHandler(hit->node.object, [](UiPointerHandler& h) { return h.TakesPress(); }));
    c.drag = Ref<Component>(FindHandler(hit->node.object, [](UiPointerHandler& h) { return h.WantsDrag(); }));
    if (UiPointerHandler* h = AsHandler(c.press.Get())) {
        // Drops only the press. The capture and its drag handler remain, and the press does not
        // pass on to a handler higher up.
        if (!h->IsInteractable())
            c.press.Reset();
        else
            h->OnPointerDown({p.id, p.position, {}, true, hit->node.rect});
    }
    _captures.push_back(std::move(c));  // a tap on a blocker is captured too, so nothing under it sees it
}

void UiEventSystem::PointerHeld(World& world, Capture& c, const Pointer& p, Vec2 viewport) {
    // Turns pixels into canvas units with y reversed: a move of (10, 20) at scale 2 becomes (5,
    // -10).
    const Vec2 canvasDelta{p.delta.x / c.canvasScale, -p.delta.y / c.canvasScale};
    if (!c.dragging && c.drag && (p.position - p.pressPosition).Length() > dragThreshold) {
        // Once a drag starts, a different press handler is cancelled and forgotten, so the release
        // cannot click it. A component that is both keeps its press.
        if (auto* h = AsHandler(c.press.Get()); h && c.press != c.drag) h->OnPointerCancel();
        if (c.press != c.drag) c.press.Reset();
        c.dragging = true;
        // Taken once, so the whole drag is measured against the same rectangle even if the element
        // moves.
        if (auto node = NodeOf(world, c.drag->Owner(), viewport)) c.dragRect = node->rect;
        AsHandler(c.drag.Get())->OnDragBegin({p.id, p.position, {}, true, c.dragRect});
    }
    // Also runs in the frame the drag begins, and checks the Ref again after OnDragBegin.
    if (c.dragging && c.drag) AsHandler(c.drag.Get())->OnDrag({p.id, p.position, canvasDelta, true, c.dragRect});
    if (auto* h = AsHandler(c.press.Get())) h->OnPointerHeld({p.id, p.position, canvasDelta, true, {}});
}

void UiEventSystem::PointerUp(World& world, Capture& c, const Pointer& p, Vec2 viewport) {
    // The drag ends before the press is released, which matters to a component that handles both.
    if (c.dragging && c.drag) AsHandler(c.drag.Get())->OnDragEnd({p.id, p.position, {}, true, c.dragRect});
    UiPointerHandler* h = AsHandler(c.press.Get());
    if (!h) return;
    // Tests afresh what is under the pointer. A child of the pressed object, such as a label on a
    // button, still counts as inside; another element covering it does not.
    const auto hit = UiHit::At(world, p.position, viewport);
    const bool inside = hit && IsUnder(hit->node.object, &c.press->Owner());
    h->OnPointerUp({p.id, p.position, {}, inside, {}});
}

}  // namespace qe
