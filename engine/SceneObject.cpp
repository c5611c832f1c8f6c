#include "engine/SceneObject.h"

#include "engine/World.h"

namespace qe {

SceneObject::SceneObject(World& world, std::string name) : _world(world), _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) { _layer = std::clamp(layer, 0, 31); }

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform.Parent();
    const bool desired = _activeSelf && (!parent || parent->Owner()._activeInHierarchy);
    if (desired != _activeInHierarchy) ApplyActiveInHierarchy(desired);
}

void SceneObject::ApplyActiveInHierarchy(bool active) {
    _activeInHierarchy = active;
    // Indexing, not iterators: a callback may add components to this object.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (c._destroying) continue;
        if (active) {
            if (!c._created) {
                c._created = true;
                c.OnCreate();
            }
            if (c._enabled && _activeInHierarchy) _world.Enable(c);
        } else {
            _world.Disable(c);
            _world.Routines().StopAll(c);
            c.CancelInvoke();
        }
    }
    for (Transform* child : std::vector<Transform*>(_transform.Children())) child->Owner().RefreshActiveInHierarchy();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._owner = this;
    _components.push_back(std::move(component));
    _world.Register(c);
    if (!_activeInHierarchy) return;
    c._created = true;
    c.OnCreate();
    if (c._enabled && _activeInHierarchy && !c._destroying) _world.Enable(c);
}

void SceneObject::Destroy() { _world.Destroy(*this); }

void SceneObject::DestroyComponent(Component& component) {
    if (component._destroying || component._owner != this) return;
    component._destroying = true;
    _world._pendingComponentDestroy.push_back(&component);
}

void SceneObject::KeepAcrossLoads() { _transform.Root().Owner()._kept = true; }

bool SceneObject::KeptAcrossLoads() const {
    return const_cast<Transform&>(_transform).Root().Owner()._kept;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    Transform* t = _transform.Find(path);
    return t ? &t->Owner() : nullptr;
}

SceneObject* SceneObject::Parent() const {
    Transform* p = _transform.Parent();
    return p ? &p->Owner() : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    _transform.SetParent(parent ? &parent->GetTransform() : nullptr, keepWorldPosition);
}

}  // namespace qe
