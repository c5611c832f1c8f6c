/*
 * Forwards a component's requests to its world, which holds the routines and scheduled calls.
 * Starting a routine or scheduling a call needs an owner that is live in the tree and a component
 * that is not being destroyed; otherwise the request is dropped.
 */
#include "engine/Component.h"

#include "engine/CallScheduler.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace qe {

Component::~Component() = default;

Transform& Component::GetTransform() const { return _owner->GetTransform(); }
World& Component::GetWorld() const { return _owner->GetWorld(); }

bool Component::Runs() const { return _enabled && _owner && _owner->IsLiveInTree(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    // The flag is stored even when the world is not told, so a component can be switched before it
    // is created.
    _enabled = enabled;
    if (!_owner || !_owner->IsLiveInTree() || !_created || _destroying) return;
    if (enabled)
        GetWorld().Enable(*this);
    else
        GetWorld().Disable(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    // A routine on an inactive object would never be resumed; like the deactivation rule, it does not start.
    if (!_owner->IsLiveInTree() || _destroying) return {};
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { GetWorld().Routines().Stop(id); }
void Component::StopAllRoutines() { GetWorld().Routines().StopAll(*this); }
bool Component::IsRoutineRunning(RoutineId id) const { return GetWorld().Routines().IsRunning(id); }

void Component::ScheduleCall(HandlerKey key, std::function<void()> call, float delay, float interval) {
    if (!_owner->IsLiveInTree() || _destroying) return;
    GetWorld().Calls().Schedule(*this, key, std::move(call), delay, interval);
}

void Component::CancelCalls(HandlerKey key, bool all) {
    // The count spares a scan of the world's calls. Cancelled calls stay counted until the
    // scheduler's next sweep, so a nonzero count does not prove that one is pending.
    if (_callCount) GetWorld().Calls().Cancel(*this, key, all);
}

bool Component::HasCall(HandlerKey key) const { return _callCount && GetWorld().Calls().Has(*this, key); }

}  // namespace qe
