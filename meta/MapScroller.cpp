/*
 * Scrolls the map by moving the content rect. No offset is stored here: Offset reads it back from
 * the rect, so moves made from outside count too. An update fits the view to the screen, stops if
 * a dialog is open, then applies the wheel and after it either the focus or the tilt.
 */
#include "meta/MapScroller.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/InputQuery.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSelectable.h"
#include "meta/MapLayout.h"
#include "meta/WorldMapManager.h"

float MapScroller::ViewWidth() const {
    const qe::UiCanvas* canvas = Owner().GetTransform().Root().Owner().Get<qe::UiCanvas>();
    const qe::Vec2 viewport = qe::RenderSystem::Of(GetWorld()).Viewport();
    return canvas ? canvas->SizeFor(viewport).x : 1920.0f;
}

float MapScroller::Offset() const {
    const qe::UiRect* rect = content.Get();
    return rect ? -rect->AnchoredPosition().x : 0;
}

void MapScroller::SetOffset(float x) {
    qe::UiRect* rect = content.Get();
    if (!rect) return;
    // With a 1920 wide view the limit is 6300 - 1920 = 4380; a view wider than the content gives
    // 0, which keeps the clamp's bounds in order.
    const float most = std::max(0.0f, MapLayout::kContentWidth - ViewWidth());
    rect->SetAnchoredPosition({-std::clamp(x, 0.0f, most), 0});
}

void MapScroller::CenterOn(float x) { SetOffset(x - ViewWidth() * 0.5f); }

void MapScroller::OnUpdate() {
    qe::UiScrollView* scroll = view.Get();
    if (!scroll) return;
    const float width = ViewWidth();
    const qe::Vec2 viewport = qe::RenderSystem::Of(GetWorld()).Viewport();
    // The size is set before the early return below, so that the view also follows a resize while
    // a dialog is open.
    if (const qe::UiCanvas* canvas = Owner().GetTransform().Root().Owner().Get<qe::UiCanvas>())
        scroll->SetViewSize({width, canvas->SizeFor(viewport).y});
    qe::InputQuery* input = qe::InputQuery::Find(GetWorld());
    const WorldMapManager* map = WorldMapManager::Instance();
    if (!input || (map && map->AnyDialogOpen())) return;
    const float wheel = input->GetAxis("Wheel");
    const float tilt = input->GetAxis("Horizontal");
    if (wheel != 0) SetOffset(Offset() - wheel * kWheelStep);
    // With a node in focus the arrows walk from node to node and the map follows the focus instead.
    if (FollowFocus()) return;
    if (tilt != 0) SetOffset(Offset() + tilt * kKeySpeed * qe::Time::RealStep());
}

bool MapScroller::FollowFocus() {
    const qe::UiSelectable* focused = qe::UiEventSystem::Of(GetWorld()).Selected();
    const qe::UiRect* rect = content.Get();
    if (!focused || !rect) return false;
    // Only nodes on the map itself; the menu buttons stay where they are.
    const qe::Transform* parent = focused->Owner().GetTransform().Parent();
    if (!parent || &parent->Owner() != &rect->Owner()) return false;
    const float x = focused->Owner().GetTransform().pos.x;
    const float left = Offset(), width = ViewWidth();
    // Moves just far enough: a node at 3000 with the view from 1000 to 2920 is past 2660, so the
    // offset becomes 1340.
    if (x < left + kFocusMargin) SetOffset(x - kFocusMargin);
    if (x > left + width - kFocusMargin) SetOffset(x - width + kFocusMargin);
    return true;
}
