#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Event.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/WorldSystem.h"

namespace qe {

class CallScheduler;

// The running game: every scene object, the clock, the routines and the engine's systems.
// One world is current at a time (the one most recently created); game code reaches it through
// World::Current() or through its components.
class World final {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Deferred to the end of the frame.
    void Destroy(SceneObject& object);

    // Queries over objects that are live in the tree (unless asked otherwise).
    SceneObject* FindByName(std::string_view name) const;
    SceneObject* FindTagged(std::string_view tag) const;
    std::vector<SceneObject*> FindAllTagged(std::string_view tag) const;
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        T* first = nullptr;
        VisitFound<T>(includeInactive, [&](T& t) {
            first = &t;
            return false;
        });
        return first;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachFound<T>([&](T& t) { out.push_back(&t); }, includeInactive);
        return out;
    }
    // FindAll without the list: for per-frame walks, which should not allocate.
    template <class T, class F>
    void ForEachFound(F&& visit, bool includeInactive = false) const {
        VisitFound<T>(includeInactive, [&](T& t) {
            visit(t);
            return true;
        });
    }
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return _objects; }
    size_t LiveObjectCount() const { return _objects.size(); }

    // One simulated frame of 1/60 s. The order of a frame:
    //   main-thread queue -> systems' BeginFrame (input) -> OnStart of new components
    //   -> OnFixedStep -> systems' FixedStep (physics) -> OnUpdate -> OnAfterUpdate
    //   -> scheduled calls -> routines -> systems' AfterUpdate (tweens)
    //   -> end-of-frame routines -> systems' EndFrame -> destruction -> scene switch -> store commit
    void Tick();
    // Runs the frames owed for this much real time: at most four, so a slow machine slows the game
    // down rather than spiralling. Returns how many ran.
    int Advance(double realSeconds);

    GameTime& Time() { return _time; }
    const GameTime& Time() const { return _time; }
    RoutineScheduler& Routines() { return *_routines; }
    CallScheduler& Calls() { return *_calls; }
    SceneManager& Scenes() { return *_scenes; }

    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        _systems.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : _systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Platform notifications; each reaches every active component and commits the store.
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    void Quit();
    bool HasFocus() const { return _hasFocus; }
    bool QuitRequested() const { return _quitRequested; }
    bool InFrame() const { return _inTick; }

    // Destroys every object not kept across loads, now. Used by scene loading.
    void UnloadSceneObjects();

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;

    void Register(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void StartPending();
    void FlushDestroyed();
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void Sweep();
    void ForEachActive(std::vector<Component*>& list, void (Component::*hook)());
    void ForEachSystem(void (WorldSystem::*phase)(World&));
    template <class F>
    void Broadcast(F&& call);

    // The components of one type, kept as they come so that finding them does not cast every component of
    // the world each frame. Brought up to date lazily, by the registration serials it has not seen yet.
    struct TypeIndex {
        struct Entry {
            Component* component;
            void* typed;  // the component as the indexed type (a cross-cast for a second base)
        };
        std::type_index type;
        void* (*cast)(Component*);
        std::vector<Entry> entries;
        uint64_t seen = 0;
    };
    TypeIndex& Indexed(std::type_index type, void* (*cast)(Component*)) const;
    template <class T, class F>
    void VisitFound(bool includeInactive, F&& visit) const {
        TypeIndex& index = Indexed(typeid(T), [](Component* c) -> void* { return dynamic_cast<T*>(c); });
        // By index: a visit may create components of this type, which the next refresh appends.
        for (size_t i = 0; i < index.entries.size(); ++i) {
            const TypeIndex::Entry e = index.entries[i];
            if (e.component && !e.component->_destroying && (includeInactive || e.component->Owner().IsLiveInTree()))
                if (!visit(*static_cast<T*>(e.typed))) return;
        }
    }
    // Every list that points at components, for the sweeps that drop the dead ones.
    template <class F>
    void ForEachRegistry(F&& f);

    GameTime _time;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<CallScheduler> _calls;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<std::unique_ptr<WorldSystem>> _systems;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Component*> _components;  // every live component in creation order; null once gone
    // The components that override OnFixedStep, OnUpdate and OnAfterUpdate, in creation order.
    std::vector<Component*> _fixedSteppers, _updaters, _afterUpdaters;
    uint64_t _lastSerial = 0;  // of the newest registered component
    mutable std::vector<std::unique_ptr<TypeIndex>> _typeIndexes;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<SceneObject*> _pendingDestroy;
    std::vector<Component*> _pendingComponentDestroy;
    double _accumulator = 0;
    bool _hasFocus = true;
    bool _quitRequested = false;
    bool _inTick = false;
    bool _needsSweep = false;
    World* _previous = nullptr;
};

}  // namespace qe
