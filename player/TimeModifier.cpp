/*
 * Slows the game when a character touches the pickup, then restores it. The object has to stay
 * live while the routine waits, so only its visuals and disc are switched off meanwhile, and
 * _running bars a second start.
 */
#include "player/TimeModifier.h"

#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DiscCollider.h"
#include "engine/render/WorldVisual.h"
#include "kit/Character.h"
#include "kit/GUIManager.h"
#include "kit/SlowMotionEvent.h"

void TimeModifier::OnSensorEnter(qe::Collider& other) {
    if (_running || !other.Owner().Get<kit::Character>()) return;
    _running = true;
    // The wait is counted in slowed time: Duration 1 at TimeSpeed 0.5 waits 0.5, which lasts one
    // real second.
    StartRoutine(Slow(Duration * TimeSpeed));
    if (!Effect.empty()) qe::Pools::Spawn("Particles", Effect, GetTransform().Position());
    for (qe::WorldVisual* look : Owner().AllBelow<qe::WorldVisual>()) look->SetEnabled(false);
    if (auto* disc = Owner().Get<qe::DiscCollider>()) disc->SetEnabled(false);
}

qe::Routine TimeModifier::Slow(float wait) {
    kit::SlowMotionEvent::Trigger(kit::SlowMotionMethod::Set, TimeSpeed);
    if (kit::GUIManager* gui = kit::GUIManager::Instance()) gui->ShowTimeSplash(true);
    co_await qe::Wait(wait);
    kit::SlowMotionEvent::Trigger(kit::SlowMotionMethod::Reset);
    if (kit::GUIManager* gui = kit::GUIManager::Instance()) gui->ShowTimeSplash(false);
    // Visuals and disc come back before the object is switched off, so it is whole if set live
    // again.
    for (qe::WorldVisual* look : Owner().AllBelow<qe::WorldVisual>(true)) look->SetEnabled(true);
    if (auto* disc = Owner().Get<qe::DiscCollider>()) disc->SetEnabled(true);
    _running = false;
    Owner().SetLive(false);
}
