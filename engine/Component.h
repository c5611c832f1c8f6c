#pragma once
#include <concepts>
#include <cstdint>
#include <functional>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace qe {

class SceneObject;
class Transform;
class World;
class Collider;
struct Collision;

// Behaviour attached to a scene object. Override only the hooks you need.
//
// Lifecycle, in this order:
//   OnCreate   once, when the object is first live in the tree (at once if it already is)
//   OnEnable   each time the component becomes enabled on an active object
//   OnStart    once, at the start of the first frame it is enabled in, before its first step or update
//   OnFixedStep / OnUpdate / OnAfterUpdate   every frame while active and enabled
//   OnDisable  when disabled, deactivated or about to be destroyed
//   OnDestroy  once, at the end of the frame it was destroyed in (only if OnCreate ran)
// Deactivating the object stops its routines and scheduled calls; disabling only the component does not.
class Component : public Lifetime {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool Runs() const;

    // Routines.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // Calls scheduled after a delay of scaled time, optionally repeating.
    template <class T>
    void Schedule(void (T::*method)(), float delay) {
        ScheduleCall(
            HandlerKey::Of(this, method), [this, method] { (static_cast<T*>(this)->*method)(); }, delay, -1);
    }
    template <class T>
    void ScheduleRepeating(void (T::*method)(), float delay, float interval) {
        ScheduleCall(
            HandlerKey::Of(this, method), [this, method] { (static_cast<T*>(this)->*method)(); }, delay, interval);
    }
    template <class T>
    void CancelScheduled(void (T::*method)()) {
        CancelCalls(HandlerKey::Of(this, method), false);
    }
    void CancelScheduled() { CancelCalls({}, true); }
    template <class T>
    bool IsScheduled(void (T::*method)()) const {
        return HasCall(HandlerKey::Of(this, method));
    }

    // Engine callbacks.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnAfterUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnSensorEnter(Collider& /*other*/) {}
    virtual void OnSensorStay(Collider& /*other*/) {}
    virtual void OnSensorExit(Collider& /*other*/) {}
    virtual void OnContactBegin(const Collision& /*collision*/) {}
    virtual void OnContactStay(const Collision& /*collision*/) {}
    virtual void OnContactEnd(const Collision& /*collision*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class World;
    friend class RoutineScheduler;
    friend class CallScheduler;

    void ScheduleCall(HandlerKey key, std::function<void()> call, float delay, float interval);
    void CancelCalls(HandlerKey key, bool all);
    bool HasCall(HandlerKey key) const;

    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _enableNotified = false;  // OnEnable ran and OnDisable has not
    bool _destroying = false;
    size_t _routineCount = 0;
    size_t _callCount = 0;
    uint64_t _serial = 0;   // registration order in the world, for its type indexes
    uint8_t _hooks = 0xFF;  // which per-frame hooks the concrete class overrides (see HooksOf)
};

// Per-frame hooks, so that the world walks only the components that override each one.
enum ComponentHook : uint8_t { kHookFixedStep = 1, kHookUpdate = 2, kHookAfterUpdate = 4 };

namespace detail {
// &T::OnUpdate names Component's member exactly when no class between Component and T overrides it.
// An override the engine cannot see (declared private or protected) counts as present.
template <class T>
constexpr bool KeepsBaseFixedStep = requires {
    { &T::OnFixedStep } -> std::same_as<void (Component::*)()>;
};
template <class T>
constexpr bool KeepsBaseUpdate = requires {
    { &T::OnUpdate } -> std::same_as<void (Component::*)()>;
};
template <class T>
constexpr bool KeepsBaseAfterUpdate = requires {
    { &T::OnAfterUpdate } -> std::same_as<void (Component::*)()>;
};
}  // namespace detail

template <class T>
constexpr uint8_t HooksOf() {
    return static_cast<uint8_t>((detail::KeepsBaseFixedStep<T> ? 0 : kHookFixedStep) |
                                (detail::KeepsBaseUpdate<T> ? 0 : kHookUpdate) |
                                (detail::KeepsBaseAfterUpdate<T> ? 0 : kHookAfterUpdate));
}

}  // namespace qe
