/*
 * Listens for engine events while enabled and restarts the path movement on the same object when a
 * respawn completes. Other events are ignored, and OnDisable drops the listener because its
 * callback holds `this`.
 */
#include "enemies/traps/MovingPlatformResetPosition.h"

#include "engine/EventBus.h"
#include "engine/SceneObject.h"
#include "kit/EngineEvent.h"
#include "kit/PathMovement.h"

void MovingPlatformResetPosition::OnEnable() {
    qe::EventBus::Listen<kit::EngineEvent>(this, [this](kit::EngineEvent e) {
        if (e.EventType == kit::EngineEventType::RespawnComplete) ResetPlatform();
    });
}

void MovingPlatformResetPosition::OnDisable() { qe::EventBus::StopListening<kit::EngineEvent>(this); }

void MovingPlatformResetPosition::ResetPlatform() {
    if (auto* path = Owner().Get<kit::PathMovement>()) path->Restart();
}
