/*
 * Adds a once-only action to the kit's checkpoint. OnSensorEnter lets the base class decide
 * whether the flag was reached, then goes to FlagAction directly or through the WithInterstitial
 * routine, whose branches end there as well. _started keeps a second entry from beginning again,
 * and _raised keeps the action itself to one run.
 */
#include "level/CheckPointPlus.h"

#include "core/DataManager.h"
#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RectCollider.h"
#include "kit/KitAudio.h"
#include "kit/KitLayers.h"
#include "level/FlagVisual.h"
#include "level/ManagerIngame.h"
#include "services/AdPlacements.h"
#include "services/AdsManager.h"

CheckPointPlus& CheckPointPlus::Place(qe::World& world, qe::Vec2 at) {
    qe::SceneObject& flag = world.CreateObject("Checkpoint placed");
    flag.GetTransform().SetPosition({at.x, at.y, 0.5f});
    flag.SetLayer(kit::Layers::Triggers);
    // The offset is half the height, 2.5 / 2 = 1.25, so the box stands on the flag's point instead
    // of being centred on it.
    flag.Add<qe::RectCollider>(qe::Vec2{1, 2.5f}, qe::Vec2{0, 1.25f}).SetTrigger(true);
    auto& checkpoint = flag.Add<CheckPointPlus>();
    // Placed where the hero stands: it is the current checkpoint whatever flags lie further on.
    checkpoint.forceAssignation = true;
    flag.Add<FlagVisual>();
    return checkpoint;
}

void CheckPointPlus::OnSensorEnter(qe::Collider& other) {
    // Remembered before the base call, so only the entry that turns _reached from false to true
    // goes on.
    const bool wasReached = _reached;
    kit::Checkpoint::OnSensorEnter(other);
    if (wasReached || !_reached || _started) return;
    _started = true;
    if (qe::Store::GetInt(UtilsLocal::CheckPointAds) == 1)
        StartRoutine(WithInterstitial());
    else
        FlagAction();
}

qe::Routine CheckPointPlus::WithInterstitial() {
    ManagerIngame* ingame = ManagerIngame::Instance();
    if (qe::SceneObject* overlay = ingame ? ingame->adsLoading.Get() : nullptr) overlay->SetLive(true);
    // Real time, so the wait also ends while the game is paused.
    co_await qe::WaitRealtime(2.0f);
    // Looked up again: the manager may have gone during the two seconds.
    ingame = ManagerIngame::Instance();
    if (qe::SceneObject* overlay = ingame ? ingame->adsLoading.Get() : nullptr) overlay->SetLive(false);
    if (!AdsManager::HasInstance()) {
        FlagAction();
        co_return;
    }
    const qe::Ref<CheckPointPlus> self(this);
    // Both callbacks raise the flag, but only the first records its id in listCP. Each goes
    // through the Ref, as the flag may be gone when the ad ends.
    AdsManager::Instance()->ShowInterstitialAdCheckPoint(
        AdPlacements::POPUP_CHECKPOINT,
        [self] {
            if (CheckPointPlus* flag = self.Get()) {
                flag->FlagAction();
                DataManager::listCP.push_back(flag->id);
            }
        },
        [self] {
            if (CheckPointPlus* flag = self.Get()) flag->FlagAction();
        });
}

void CheckPointPlus::FlagAction() {
    if (_raised) return;
    _raised = true;
    if (!checkpointFX.empty()) kit::KitAudio::Play(checkpointFX, GetTransform().Position());
    // A flag acts once per run; its look (FlagVisual) raises and waves it from here on.
    if (auto* trigger = Owner().Get<qe::Collider>()) trigger->SetEnabled(false);
}

void CheckPointPlus::HandlePopup() { ManagerIngame::ResetControl(); }
