#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace qe {

// The class name of T without namespaces, e.g. "ConnectData".
template <class T>
std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// One per scene: the most recently created instance is the one Instance() returns.
//   class GameManagerCustom : public GameManager, public SceneSingleton<GameManagerCustom>
// Call SceneSingleton::Claim(this) from OnCreate.
template <class T>
class SceneSingleton {
public:
    static T* Instance() { return _instance.Get(); }
    static bool HasInstance() { return static_cast<bool>(_instance); }

protected:
    static void Claim(T* self) { _instance = Ref<T>(self); }

private:
    static inline Ref<T> _instance;
};

// One per process, kept across scene loads. A later duplicate destroys its object. Asked for before
// one exists, it is looked for in the scene and otherwise created on a new object named T + "Container".
// Call ProcessSingleton::Claim(this) from OnCreate; it returns false when this one is a duplicate.
template <class T>
class ProcessSingleton {
public:
    static T* Instance() {
        if (T* t = _instance.Get()) return t;
        if (!World::HasCurrent()) return nullptr;
        World& world = World::Current();
        if (T* found = world.FindFirst<T>()) {
            Adopt(found);
            return found;
        }
        SceneObject& holder = world.CreateObject(TypeName<T>() + "Container");
        T& created = holder.Add<T>();
        Adopt(&created);
        return &created;
    }
    static bool HasInstance() { return static_cast<bool>(_instance); }
    // Forgets the instance (tests that build a fresh world).
    static void ResetInstance() { _instance.Reset(); }

protected:
    static bool Claim(T* self) {
        T* current = _instance.Get();
        if (current && current != self) {
            static_cast<Component*>(self)->Owner().Destroy();
            return false;
        }
        Adopt(self);
        return true;
    }

private:
    static void Adopt(T* self) {
        _instance = Ref<T>(self);
        static_cast<Component*>(self)->Owner().KeepAcrossLoads();
    }
    static inline Ref<T> _instance;
};

}  // namespace qe
