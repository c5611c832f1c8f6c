/*
 * Creates popups on demand, keeps them for reuse and routes the back key to the one on top.
 * SpawnPopup looks for a kept popup by name and otherwise makes one from its template; both ways
 * end in ShowDialog and MarkShown. ListPopup holds what has been made, while _showOrder holds the
 * order of showing, which TopPopup reads from its end.
 */
#include "level/PopupManager.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/InputQuery.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "level/PopupInit.h"

PopupManager& PopupManager::Create(qe::World& world) {
    qe::SceneObject& canvas = qe::UiFactory::Canvas(world, "PopupCanvas", kSortingOrder).Owner();
    qe::SceneObject& host = world.CreateObject("PopupManager", &canvas);
    host.Add<qe::UiRect>().FillParent();
    return host.Add<PopupManager>();
}

void PopupManager::OnStart() {
    // Whatever a layout left under the host goes: popups only come from SpawnPopup.
    for (qe::Transform* child : GetTransform().Children()) {
        // A popup spawned before this OnStart is already in ListPopup and must survive the sweep.
        const bool spawned = std::any_of(ListPopup.begin(), ListPopup.end(),
                                         [&](const auto& p) { return p && &p->Owner() == &child->Owner(); });
        if (!spawned) child->Owner().Destroy();
    }
}

void PopupManager::OnUpdate() {
    qe::InputQuery* input = qe::InputQuery::Find(GetWorld());
    if (!input || !input->GetButtonDown("Cancel")) return;
    PopupInit* top = TopPopup();
    // A popup shown in this very frame ignores the key, since the same press may have opened it.
    if (top && top->isEscape && top->ShownFrame() != qe::Time::FrameCount()) top->OnEscape();
}

PopupInit* PopupManager::FindPopup(PopupType type) const {
    // Works because Create names each object after its type; renaming a popup object would make
    // the next request build a second one.
    const std::string_view name = PopupTypeName(type);
    for (const auto& popup : ListPopup)
        if (popup && popup->Owner().Name() == name) return popup.Get();
    return nullptr;
}

PopupInit* PopupManager::TopPopup() const {
    // Skips popups that are closing or switched off, so the key reaches the one beneath.
    for (auto it = _showOrder.rbegin(); it != _showOrder.rend(); ++it)
        if (PopupInit* p = it->Get(); p && p->Owner().IsLiveInTree() && !p->IsClosing()) return p;
    return nullptr;
}

void PopupManager::MarkShown(PopupInit& popup) {
    // Drops dead references and the popup's earlier entry, so it appears once: showing A again
    // after A, B gives B, A.
    std::erase_if(_showOrder, [&](const auto& p) { return !p || p.Get() == &popup; });
    _showOrder.emplace_back(&popup);
    countShow += 1;
}

PopupInit* PopupManager::SpawnPopup(PopupType type) {
    if (PopupInit* cached = FindPopup(type)) {
        // Moves the reused popup behind its siblings in child order, the place a newly made one
        // takes.
        cached->Owner().GetTransform().MoveToEnd();
        cached->ShowDialog(*this);
        MarkShown(*cached);
        return cached;
    }
    PopupInit* popup = Create(type);
    if (!popup) return nullptr;
    popup->ShowDialog(*this);
    MarkShown(*popup);
    return popup;
}

PopupInit* PopupManager::Create(PopupType type) {
    const std::string name(PopupTypeName(type));
    const std::string path = "Popup/" + name;
    if (!qe::Resources::HasTemplate(path)) {
        qe::Log::Warning("PopupManager: no popup resource '" + path + "' (every popup a flow opens needs one)");
        return nullptr;
    }
    qe::SceneObject* object = qe::Resources::CreateFromTemplate(path, GetWorld(), &Owner());
    PopupInit* popup = object ? object->Get<PopupInit>() : nullptr;
    if (!popup) {
        qe::Log::Warning("PopupManager: the resource '" + path + "' has no popup component");
        // The object was already made under the host, so it is removed again rather than left
        // there without a popup.
        if (object) object->Destroy();
        return nullptr;
    }
    object->SetName(name);
    qe::Transform& t = object->GetTransform();
    t.scale = {1, 1, 1};
    qe::UiRect* rect = object->Get<qe::UiRect>();
    if (!rect) rect = &object->Add<qe::UiRect>();
    rect->FillParent();
    t.pos = {0, 0, 0};
    // Sets the closed look before ShowDialog, which animates the body from its current state.
    popup->PrepareFirstShow();
    ListPopup.emplace_back(popup);
    return popup;
}
