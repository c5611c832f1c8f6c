/*
 * Runs the frame loop and owns the lifetime of objects and components. Registering a component
 * enters it as a plain pointer in the lists that the phases of Tick walk. Destroy only marks a
 * subtree and queues it; FlushDestroyed later runs the callbacks, clears the pointers and frees
 * the memory. Entries are nulled first and erased afterwards, which keeps positions stable while
 * callbacks run. Lookups by type use indexes that are refreshed on demand and rely on registration
 * serials rising.
 */
#include "engine/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/CallScheduler.h"
#include "engine/MainThreadQueue.h"
#include "engine/Store.h"

namespace qe {
namespace {
World* g_current = nullptr;
}  // namespace

// _time is declared ahead of the schedulers in the class, so it is already constructed when they
// are given it here.
World::World()
    : _routines(std::make_unique<RoutineScheduler>(_time)),
      _calls(std::make_unique<CallScheduler>(_time)),
      _scenes(std::make_unique<SceneManager>(*this)) {
    // Worlds nest: if B is created while A is current, destroying B makes A current again.
    _previous = g_current;
    g_current = this;
}

// Objects go while the schedulers and systems still exist, because DestroyNow calls into the
// schedulers and an OnDestroy may ask for a system.
World::~World() {
    // Roots first; each takes its subtree along.
    std::vector<SceneObject*> roots;
    for (auto& o : _objects)
        if (!o->GetTransform().Parent()) roots.push_back(o.get());
    for (SceneObject* root : roots) DestroyNow(*root);
    // Handles whatever the OnDestroy callbacks queued, and runs the sweep that frees the objects.
    FlushDestroyed();
    _systems.clear();
    if (g_current == this) g_current = _previous;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("no world exists yet");
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

// The returned reference stays valid as _objects grows, since the vector moves only the owning
// pointers.
SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    _objects.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *_objects.back();
    if (parent) object.SetParent(parent, false);
    return object;
}

void World::Register(Component& component) {
    // Serials start at 1, so a new type index, whose seen is 0, takes in every component.
    component._serial = ++_lastSerial;
    _components.push_back(&component);
    if (component._hooks & kHookFixedStep) _fixedSteppers.push_back(&component);
    if (component._hooks & kHookUpdate) _updaters.push_back(&component);
    if (component._hooks & kHookAfterUpdate) _afterUpdaters.push_back(&component);
}

// With serials 1 to 5 registered and seen at 3, the backward walk stops at serial 3, and only 4
// and 5 are cast. Nulled entries carry no serial and are stepped over. Each index sits behind a
// unique_ptr, so the returned reference survives the creation of further indexes.
World::TypeIndex& World::Indexed(std::type_index type, void* (*cast)(Component*)) const {
    auto it = std::find_if(_typeIndexes.begin(), _typeIndexes.end(), [&](const auto& i) { return i->type == type; });
    if (it == _typeIndexes.end()) {
        _typeIndexes.push_back(std::make_unique<TypeIndex>(TypeIndex{type, cast, {}, 0}));
        it = _typeIndexes.end() - 1;
    }
    TypeIndex& index = **it;
    if (index.seen == _lastSerial) return index;
    // The registry is in registration order: the unseen components are at its end.
    size_t from = _components.size();
    while (from > 0 && (!_components[from - 1] || _components[from - 1]->_serial > index.seen)) --from;
    for (size_t i = from; i < _components.size(); ++i)
        if (Component* c = _components[i])
            if (void* typed = index.cast(c)) index.entries.push_back({c, typed});
    // Set even when no cast succeeded, so components of other types are not tried again on the
    // next lookup.
    index.seen = _lastSerial;
    return index;
}

template <class F>
void World::ForEachRegistry(F&& f) {
    for (auto* list : {&_components, &_fixedSteppers, &_updaters, &_afterUpdaters}) f(*list);
}

namespace {
void DropNulls(std::vector<Component*>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}
}  // namespace

void World::Enable(Component& c) {
    if (c._enableNotified) return;
    // The flag changes before the hook runs, so a nested Enable from OnEnable returns at once.
    c._enableNotified = true;
    c.OnEnable();
    // A component switched off and on before its start can be queued twice; StartPending skips the
    // second entry.
    if (!c._started) _pendingStart.emplace_back(&c);
}

void World::Disable(Component& c) {
    if (!c._enableNotified) return;
    c._enableNotified = false;
    c.OnDisable();
}

// An OnStart may create components that queue themselves in turn. Swapping the queue out keeps the
// walk valid, and the outer loop starts those newcomers within the same call.
void World::StartPending() {
    while (!_pendingStart.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(_pendingStart);
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;  // destroyed before its start
            // One that was disabled is dropped here; the next Enable queues it again, because
            // _started is still false.
            if (c->_started || c->_destroying || !c->Runs()) continue;
            c->_started = true;
            c->OnStart();
        }
    }
}

void World::ForEachActive(std::vector<Component*>& list, void (Component::*hook)()) {
    // The count is fixed up front, so components registered by a hook wait for a later pass. Each
    // pointer is read from the list again by index, as registering may reallocate the list.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Testing _started guarantees that no per-frame hook comes before OnStart.
        if (c && c->_started && !c->_destroying && c->_enabled && c->_owner->IsLiveInTree()) (c->*hook)();
    }
}

void World::ForEachSystem(void (WorldSystem::*phase)(World&)) {
    // By index: a phase may add a system (first use of a facade), which moves the vector.
    for (size_t i = 0; i < _systems.size(); ++i) (_systems[i].get()->*phase)(*this);
}

// Unlike ForEachActive this does not test _started, so a notification can reach a component before
// its OnStart.
template <class F>
void World::Broadcast(F&& call) {
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && !c->_destroying && c->Runs()) call(*c);
    }
}

void World::Tick() {
    _inTick = true;
    MainThreadQueue::Drain();
    _time.Advance();
    ForEachSystem(&WorldSystem::BeginFrame);
    StartPending();
    ForEachActive(_fixedSteppers, &Component::OnFixedStep);
    ForEachSystem(&WorldSystem::FixedStep);
    // Components created during the fixed step start here and get OnUpdate in this same frame;
    // those created in OnUpdate start in the next one.
    StartPending();
    ForEachActive(_updaters, &Component::OnUpdate);
    ForEachActive(_afterUpdaters, &Component::OnAfterUpdate);
    _calls->RunDue();
    _routines->ResumeReady();
    ForEachSystem(&WorldSystem::AfterUpdate);
    _routines->ResumeEndOfFrame();
    ForEachSystem(&WorldSystem::EndFrame);
    FlushDestroyed();
    _routines->Compact();
    _scenes->StepLoads();
    _scenes->EndOfFrame();
    _inTick = false;
    Store::Commit();
}

// Time that does not fill a frame is carried over: from an empty accumulator, 0.04 s runs two
// frames of 1/60 s and leaves about 0.007 s for the next call.
int World::Advance(double realSeconds) {
    constexpr int kMaxFramesPerCall = 4;
    _accumulator += realSeconds;
    int ran = 0;
    while (_accumulator >= GameTime::kFrameSeconds && ran < kMaxFramesPerCall && !_quitRequested) {
        Tick();
        _accumulator -= GameTime::kFrameSeconds;
        ++ran;
    }
    // Drops the backlog beyond one frame. A call with 0.5 s runs four frames and would still owe
    // about 0.43 s; cut to one frame, the debt costs the next call a single extra tick.
    if (ran == kMaxFramesPerCall) _accumulator = std::min(_accumulator, GameTime::kFrameSeconds);
    return ran;
}

// Marking the whole subtree at once hides it from hooks and lookups for the rest of the frame,
// while its memory stays valid until the flush. The early return keeps an object from being queued
// twice.
void World::Destroy(SceneObject& object) {
    if (object._destroying) return;
    object.Visit(true, [](SceneObject& o) {
        o._destroying = true;
        for (auto& c : o._components) c->_destroying = true;
        return true;
    });
    _pendingDestroy.push_back(&object);
}

void World::DestroyNow(SceneObject& root) {
    // Callbacks first, over the whole subtree, so that no OnDestroy sees a half-freed hierarchy.
    root.Visit(true, [this](SceneObject& o) {
        o._destroying = true;
        for (auto& c : o._components) {
            c->_destroying = true;
            Disable(*c);
            _routines->StopAll(*c);
            _calls->Cancel(*c, {}, true);
        }
        return true;
    });
    // OnDestroy runs once, and only for components whose _created is set. By now the whole subtree
    // is disabled and its routines are stopped.
    root.Visit(true, [](SceneObject& o) {
        for (auto& c : o._components)
            if (c->_created) {
                c->_created = false;
                c->OnDestroy();
            }
        return true;
    });
    // Cut loose from a parent that may live on, before the subtree is marked for freeing.
    root.GetTransform().DetachFromParent();
    root.Visit(true, [](SceneObject& o) {
        o._dead = true;
        return true;
    });
    _needsSweep = true;
}

void World::Sweep() {
    if (!_needsSweep) return;
    _needsSweep = false;
    // Registry entries go first: they point into the objects about to be freed.
    ForEachRegistry([](std::vector<Component*>& list) {
        for (auto& c : list)
            if (c && c->_owner->_dead) c = nullptr;
    });
    // This test reads through the component to its owner, so it must run before the objects are
    // reset below.
    for (auto& index : _typeIndexes)
        std::erase_if(index->entries,
                      [](const TypeIndex::Entry& e) { return !e.component || e.component->_owner->_dead; });
    for (auto& o : _objects)
        if (o && o->_dead) o.reset();
    _objects.erase(std::remove(_objects.begin(), _objects.end(), nullptr), _objects.end());
    ForEachRegistry(DropNulls);
}

// Removes one component from an object that lives on. The callbacks keep the order used in
// DestroyNow, but the pointers are nulled right here, since the memory goes at the end of this
// method.
void World::DestroyComponentNow(Component& c) {
    Disable(c);
    _routines->StopAll(c);
    _calls->Cancel(c, {}, true);
    if (c._created) {
        c._created = false;
        c.OnDestroy();
    }
    ForEachRegistry(
        [&](std::vector<Component*>& list) { std::replace(list.begin(), list.end(), &c, (Component*)nullptr); });
    // Nulled rather than erased, because a VisitFound further up the stack may be walking these
    // entries by index.
    for (auto& index : _typeIndexes)
        for (TypeIndex::Entry& e : index->entries)
            if (e.component == &c) e.component = nullptr;
    auto& list = c._owner->_components;
    // Frees the component, so c must not be touched after this.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }), list.end());
}

// Loops because an OnDestroy may queue more objects or components; it ends when both queues stay
// empty.
void World::FlushDestroyed() {
    while (!_pendingDestroy.empty() || !_pendingComponentDestroy.empty()) {
        std::vector<Component*> components;
        components.swap(_pendingComponentDestroy);
        // A component whose owner is doomed too is left to the owner's destruction.
        for (Component* c : components)
            if (!c->_owner->_destroying) DestroyComponentNow(*c);
        std::vector<SceneObject*> objects;
        objects.swap(_pendingDestroy);
        // Only the top of each doomed subtree: it takes its children along.
        std::vector<SceneObject*> roots;
        // If an object and its child were both queued, the child's parent is already marked, so
        // only the object is taken as a root.
        for (SceneObject* o : objects) {
            SceneObject* parent = o->Parent();
            if (!parent || !parent->_destroying) roots.push_back(o);
        }
        for (SceneObject* o : roots) DestroyNow(*o);
    }
    // Needed besides Sweep, which returns early when no object died, although single components
    // may have left nulls behind.
    ForEachRegistry(DropNulls);
    for (auto& index : _typeIndexes)
        std::erase_if(index->entries, [](const TypeIndex::Entry& e) { return !e.component; });
    Sweep();
}

// Systems are told first, while the objects still exist. Only a root's _kept flag is looked at, so
// children share the fate of their root.
void World::UnloadSceneObjects() {
    ForEachSystem(&WorldSystem::SceneUnloading);
    std::vector<SceneObject*> roots;
    for (auto& o : _objects)
        if (o && !o->GetTransform().Parent() && !o->_kept) roots.push_back(o.get());
    for (SceneObject* root : roots) DestroyNow(*root);
    FlushDestroyed();
}

// With several matches the earliest created one wins.
SceneObject* World::FindByName(std::string_view name) const {
    for (const auto& o : _objects)
        if (o && !o->_destroying && o->IsLiveInTree() && o->Name() == name) return o.get();
    return nullptr;
}

SceneObject* World::FindTagged(std::string_view tag) const {
    for (const auto& o : _objects)
        if (o && !o->_destroying && o->IsLiveInTree() && o->HasTag(tag)) return o.get();
    return nullptr;
}

std::vector<SceneObject*> World::FindAllTagged(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : _objects)
        if (o && !o->_destroying && o->IsLiveInTree() && o->HasTag(tag)) out.push_back(o.get());
    return out;
}

void World::SetFocus(bool hasFocus) {
    // Stored before the broadcast, so a handler that asks HasFocus gets the new value. The store
    // is committed only when focus is lost.
    _hasFocus = hasFocus;
    Broadcast([&](Component& c) { c.OnFocus(hasFocus); });
    if (!hasFocus) Store::Commit();
}

void World::SetPaused(bool paused) {
    Broadcast([&](Component& c) { c.OnPause(paused); });
    if (paused) Store::Commit();
}

void World::Quit() {
    if (_quitRequested) return;
    // Set before the broadcast, so an OnQuit that calls Quit again returns at once. Advance stops
    // after the tick in progress.
    _quitRequested = true;
    Broadcast([](Component& c) { c.OnQuit(); });
    Store::Commit();
}

// These shortcuts go through World::Current and so throw when no world exists.
float Time::Step() { return World::Current().Time().step; }
float Time::RealStep() { return World::Current().Time().realStep; }
double Time::Now() { return World::Current().Time().time; }
double Time::RealNow() { return World::Current().Time().realTime; }
float Time::Scale() { return World::Current().Time().timeScale; }
// Negative scales become 0: scaled time can be stopped but not set to run backwards.
void Time::SetScale(float scale) { World::Current().Time().timeScale = std::max(0.0f, scale); }
uint64_t Time::FrameCount() { return World::Current().Time().frameCount; }

}  // namespace qe
