#pragma once
#include <optional>
#include <vector>

#include "engine/Ref.h"
#include "engine/WorldSystem.h"
#include "engine/input/Pointer.h"
#include "engine/ui/UiNode.h"

namespace qe {

class Component;
class UiSelectable;
class UiPointerHandler;
class InputQuery;

// Routes the frame's pointers to the UI (after the input system, before any update) and moves the
// keyboard and controller selection: the direction buttons pick the nearest element that way,
// Submit presses the selected one (the first on the top canvas when none is selected yet).
class UiEventSystem final : public WorldSystem {
public:
    static UiEventSystem& Of(World& world);

    float dragThreshold = 12;  // pixels a press may wander before it becomes a drag

    void BeginFrame(World& world) override;
    UiSelectable* Selected() const { return _selected.Get(); }
    void Select(UiSelectable* selectable);
    // Whether a pointer is held on the UI (the game ignores such a press).
    bool IsPointerOverUi(int pointerId) const;

private:
    struct Capture {
        int pointerId = 0;
        Ref<Component> press;
        Ref<Component> drag;
        bool dragging = false;
        RectF dragRect;
        float canvasScale = 1;
    };
    void PointerDown(World& world, const Pointer& p, Vec2 viewport);
    void PointerHeld(World& world, Capture& c, const Pointer& p, Vec2 viewport);
    void PointerUp(World& world, Capture& c, const Pointer& p, Vec2 viewport);
    void Navigate(World& world, InputQuery& input, Vec2 viewport);
    void RefreshGroupFlags(World& world);

    std::vector<Capture> _captures;
    Ref<UiSelectable> _selected;
    std::vector<const SceneObject*> _closedGroups;  // this frame's owners of groups that take no input
};

}  // namespace qe
