#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace qe {

class World;

// A named thing in a scene: a transform, a tag, a layer (0-31), an active flag and components.
// Owned by the world; refer to it through Ref<SceneObject>.
class SceneObject final : public Lifetime {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject();

    World& GetWorld() const { return _world; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool IsLive() const { return _live; }
    bool IsLiveInTree() const { return _liveInTree; }
    void SetLive(bool active);

    // Destroyed at the end of the frame, with its children.
    void Destroy();
    bool IsDestroying() const { return _destroying; }
    // Survives scene loads (applies to the object's root).
    void KeepAcrossLoads();
    bool KeptAcrossLoads() const;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        static_cast<Component&>(ref)._hooks = HooksOf<T>();
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* Get() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroying) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroying) out.push_back(t);
        return out;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* FindBelow(bool includeInactive = false) {
        T* found = nullptr;
        Visit(includeInactive, [&](SceneObject& o) {
            if (!found) found = o.Get<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> AllBelow(bool includeInactive = false) {
        std::vector<T*> out;
        Visit(includeInactive, [&](SceneObject& o) {
            for (T* t : o.All<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* FindAbove() {
        for (Transform* t = &_transform; t; t = t->Parent())
            if (T* c = t->Owner().Get<T>()) return c;
        return nullptr;
    }
    void DestroyComponent(Component& component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Child object by slash-separated path of names ("BG/Shadow"), or nullptr.
    SceneObject* FindChild(std::string_view path) const;
    SceneObject* Parent() const;
    void SetParent(SceneObject* parent, bool keepWorldPosition = true);

    // Calls visit(object) depth first over this subtree while it returns true.
    template <class F>
    bool Visit(bool includeInactive, F&& visit) {
        if (!includeInactive && !_liveInTree) return true;
        if (!visit(*this)) return false;
        for (Transform* child : _transform.Children())
            if (!child->Owner().Visit(includeInactive, visit)) return false;
        return true;
    }

    // Called by Transform when the parent changes.
    void RefreshLiveInTree();

private:
    friend class World;
    void Attach(std::unique_ptr<Component> component);
    void ApplyLiveInTree(bool active);

    World& _world;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _live = true;
    bool _liveInTree = true;
    bool _destroying = false;
    bool _kept = false;
    bool _dead = false;  // freed at the next sweep
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace qe
