/*
 * Shows and hides a scene dialog by switching its object and dim and scaling its body. Open
 * dialogs are counted in the static ManagerClickDialog::countClick, and _shown makes each dialog
 * count once per opening. On the world map that count decides when level taps return.
 */
#include "level/DialogManager.h"

#include "core/DelegateManager.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UiRect.h"
#include "level/ClickDupDialogFix.h"
#include "level/ManagerClickDialog.h"

namespace {

constexpr int kWorldMapIndex = 2;

bool OnWorldMap(qe::World& world) { return world.Scenes().ActiveIndex() == kWorldMapIndex; }

void CountClosed() {
    // Stops at zero, so an extra close cannot drive the shared count negative.
    if (ManagerClickDialog::countClick > 0) ManagerClickDialog::countClick -= 1;
}

}  // namespace

void DialogManager::OnCreate() {
    if (auto* rect = Owner().Get<qe::UiRect>()) rect->SetAnchoredPosition({0, 0});
}

void DialogManager::OnStart() {
    // A dialog opened before its OnStart runs must stay open.
    if (_shown) return;
    if (qe::SceneObject* body = root.Get()) body->GetTransform().scale = {0, 0, 0};
    if (qe::SceneObject* dim = shadown.Get()) dim->SetLive(false);
    Owner().SetLive(false);
}

void DialogManager::OnDestroy() {
    // A dialog that goes with its scene while open must not keep the next scene's back key locked.
    if (_shown) CountClosed();
}

void DialogManager::ShowDialog() {
    if (qe::SceneObject* dim = shadown.Get()) dim->SetLive(true);
    Owner().SetLive(true);
    if (qe::SceneObject* body = root.Get()) {
        qe::Tweens::StopAll(*body);
        body->GetTransform().scale = {0, 0, 0};
        qe::Tweens::Scale(*body, {1, 1, 1}, delay).WithEase(qe::Ease::Spring).IgnoreTimeScale();
    }
    // A repeated call replays the scale-in but must not count the same dialog twice.
    if (_shown) return;
    _shown = true;
    ManagerClickDialog::countClick += 1;
    if (OnWorldMap(GetWorld())) DelegateManager::Instance()->HandleLevelMap(false);
}

void DialogManager::ExitDialog() {
    if (qe::SceneObject* body = root.Get()) {
        qe::Tweens::StopAll(*body);
        body->GetTransform().scale = {0, 0, 0};
    }
    Owner().SetLive(false);
    if (qe::SceneObject* dim = shadown.Get()) dim->SetLive(false);
    ClickDupDialogFix::Release();
    if (!_shown) return;
    _shown = false;
    CountClosed();
    // With two dialogs open, closing one leaves the count at 1 and the taps stay off.
    if (ManagerClickDialog::countClick == 0 && OnWorldMap(GetWorld()))
        DelegateManager::Instance()->HandleLevelMap(true);
}
