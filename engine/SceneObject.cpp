/*
 * Keeps each object's own `_live` flag and its effective `_liveInTree` in step, and creates,
 * enables or disables components to match. A change starts in SetLive or a parent change, passes
 * through RefreshLiveInTree and ApplyLiveInTree, and goes on down the children. Attach brings a
 * late component to the same state, while destruction is left to the world.
 */
#include "engine/SceneObject.h"

#include "engine/World.h"

namespace qe {

SceneObject::SceneObject(World& world, std::string name) : _world(world), _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) { _layer = std::clamp(layer, 0, 31); }

void SceneObject::SetLive(bool active) {
    if (_live == active) return;
    _live = active;
    RefreshLiveInTree();
}

// Live in the tree means live itself with a parent that is live in the tree, so a live child of a
// switched-off parent gets false. An unchanged result ends the walk here.
void SceneObject::RefreshLiveInTree() {
    const Transform* parent = _transform.Parent();
    const bool desired = _live && (!parent || parent->Owner()._liveInTree);
    if (desired != _liveInTree) ApplyLiveInTree(desired);
}

void SceneObject::ApplyLiveInTree(bool active) {
    _liveInTree = active;
    // Indexing, not iterators: a callback may add components to this object.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (c._destroying) continue;
        if (active) {
            if (!c._created) {
                // Set before the call, so that OnCreate runs once even if it switches the object
                // off and on again.
                c._created = true;
                c.OnCreate();
            }
            // Reads `_liveInTree` again because OnCreate may have just switched this object off.
            if (c._enabled && _liveInTree) _world.Enable(c);
        } else {
            _world.Disable(c);
            _world.Routines().StopAll(c);
            c.CancelScheduled();
        }
    }
    // Walks a copy, since callbacks further down may reparent children and change the list.
    for (Transform* child : std::vector<Transform*>(_transform.Children())) child->Owner().RefreshLiveInTree();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._owner = this;
    _components.push_back(std::move(component));
    _world.Register(c);
    if (!_liveInTree) return;
    c._created = true;
    c.OnCreate();
    if (c._enabled && _liveInTree && !c._destroying) _world.Enable(c);
}

void SceneObject::Destroy() { _world.Destroy(*this); }

void SceneObject::DestroyComponent(Component& component) {
    if (component._destroying || component._owner != this) return;
    // Only marks and queues: the component keeps its slot in `_components`, so indexes in a
    // running loop stay valid, while Get and All already skip it.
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
