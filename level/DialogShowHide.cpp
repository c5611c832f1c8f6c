/*
 * Shows a dialog by growing its first child over a dim made from a template, and hides it again.
 * The number of open dialogs is kept in the Store under one key, and level map taps return when it
 * reaches zero.
 */
#include "level/DialogShowHide.h"

#include <algorithm>

#include "core/DelegateManager.h"
#include "core/UtilsLocal.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UiRect.h"

namespace {

constexpr const char* kPauseTag = "Pause";

}  // namespace

void DialogShowHide::OnCreate() {
    qe::Store::SetInt(UtilsLocal::NUMBER_TIME_SHOW, 0);
    Claim(this);
    qe::Transform& self = GetTransform();
    // Must be taken before the dim is created, because MoveToStart makes the dim the first child.
    if (qe::Transform* first = self.ChildAt(0)) _body = qe::Ref<qe::SceneObject>(&first->Owner());
    if (qe::SceneObject* dim = qe::Resources::CreateFromTemplate("BG/Shadow", GetWorld(), &Owner())) {
        dim->GetTransform().pos = {0, 0, 0};
        dim->GetTransform().scale = {1, 1, 1};
        // Behind the body, whatever order the layout made.
        dim->GetTransform().MoveToStart();
        shadown = qe::Ref<qe::SceneObject>(dim);
    }
    if (auto* rect = Owner().Get<qe::UiRect>()) rect->SetAnchoredPosition({0, 0});
    if (qe::SceneObject* body = _body.Get()) body->GetTransform().scale = {0, 0, 0};
    if (qe::SceneObject* dim = shadown.Get()) dim->SetLive(false);
}

void DialogShowHide::OnStart() { StartRoutine(HideAfterStart()); }

qe::Routine DialogShowHide::HideAfterStart() {
    co_await qe::WaitRealtime(0.2f);
    // A live dim means the dialog was opened during the wait, so it is left on. Objects tagged
    // Pause stay live too.
    if (!Owner().HasTag(kPauseTag) && !(shadown && shadown->IsLive())) Owner().SetLive(false);
}

void DialogShowHide::ShowDialog() {
    qe::Store::SetInt(UtilsLocal::NUMBER_TIME_SHOW, qe::Store::GetInt(UtilsLocal::NUMBER_TIME_SHOW) + 1);
    if (qe::SceneObject* dim = shadown.Get()) dim->SetLive(true);
    DelegateManager::Instance()->HandleLevelMap(false);
    Owner().SetLive(true);
    if (qe::SceneObject* body = _body.Get()) {
        qe::Tweens::StopAll(*body);
        // Starts from the current scale, which OnCreate and ExitDialog leave at zero, and runs
        // even while the game is paused.
        qe::Tweens::Scale(*body, {1, 1, 1}, 0.5f).WithEase(qe::Ease::Spring).IgnoreTimeScale();
    }
}

void DialogShowHide::ExitDialog() {
    // Clamped, so closing a dialog that was not counted stores 0 rather than -1. With two open,
    // the first close stores 1 and the map stays off.
    const int open = std::max(0, qe::Store::GetInt(UtilsLocal::NUMBER_TIME_SHOW) - 1);
    qe::Store::SetInt(UtilsLocal::NUMBER_TIME_SHOW, open);
    if (qe::SceneObject* dim = shadown.Get()) dim->SetLive(false);
    if (open == 0) DelegateManager::Instance()->HandleLevelMap(true);
    if (!Owner().HasTag(kPauseTag)) Owner().SetLive(false);
    if (qe::SceneObject* body = _body.Get()) {
        qe::Tweens::StopAll(*body);
        body->GetTransform().scale = {0, 0, 0};
    }
}
