/*
 * Catches a player falling through the line, freezes the camera, and after a second either puts
 * the hero back or opens the defeat popup. Both ends switch the camera's following on again. The
 * work sits in one routine, and `_pending` keeps a second from starting beside it.
 */
#include "enemies/traps/DeadLine.h"

#include "engine/EventBus.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/WorldVisual.h"
#include "kit/CameraController.h"
#include "kit/EngineEvent.h"
#include "kit/Health.h"
#include "kit/PlatformController.h"
#include "level/PopupManager.h"
#include "level/PopupType.h"

void DeadLine::OnStart() {
    mainCamera = qe::Ref<qe::SceneObject>(GetWorld().FindTagged("MainCamera"));
    // The line is a marker for authors, so its visuals are hidden in play.
    for (auto* visual : Owner().All<qe::WorldVisual>()) visual->SetEnabled(false);
}

void DeadLine::SetFollowing(bool on) {
    if (qe::SceneObject* camera = mainCamera.Get())
        if (auto* follow = camera->Get<kit::CameraController>()) follow->SetEnabled(on);
}

void DeadLine::OnSensorEnter(qe::Collider& other) {
    // A hero with several colliders, or one touching the line again within the second, counts as
    // one fall.
    if (!other.Owner().HasTag("Player") || _pending) return;
    ++_falls;
    SetFollowing(false);
    StartRoutine(Revert(qe::Ref<qe::SceneObject>(&other.Owner())));
}

// The hero's death may have been handled (and the hero respawned) within the second: a death seen
// meanwhile counts as no health left.
qe::Routine DeadLine::Revert(qe::Ref<qe::SceneObject> hero) {
    _pending = true;
    _diedMeanwhile = false;
    qe::EventBus::Listen<kit::EngineEvent>(this, [this](kit::EngineEvent e) {
        if (e.EventType == kit::EngineEventType::PlayerDeath) _diedMeanwhile = true;
    });
    co_await qe::Wait(1);
    // The listener must go before the outcome is decided, or later deaths would still reach this
    // line.
    qe::EventBus::StopListening<kit::EngineEvent>(this);
    _pending = false;
    qe::SceneObject* body = hero.Get();
    const kit::Health* health = body ? body->Get<kit::Health>() : nullptr;
    if (body && health && health->CurrentHealth > 0 && !_diedMeanwhile) {
        if (auto* controller = body->Get<kit::PlatformController>()) {
            // Speed is cleared first, so the hero does not keep his falling speed at the revert
            // point.
            controller->SetSpeed({});
            controller->Teleport(pointRevert.XY());
        } else {
            body->GetTransform().SetPosition(pointRevert);
        }
        SetFollowing(true);
        co_return;
    }
    SetFollowing(true);
    ++_defeats;
    if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(PopupType::PopupDefeat);
}
