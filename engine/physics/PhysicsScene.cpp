#include "engine/physics/PhysicsScene.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace qe {
namespace {

// How far a collider may be moved by code between two steps and still be found by queries.
constexpr float kMargin = 0.5f;

}  // namespace

template <class T>
void PhysicsScene::SwapRemove(std::vector<T*>& list, T& item) {
    const int slot = item._slot;
    item._slot = -1;
    if (slot < 0 || slot >= static_cast<int>(list.size()) || list[slot] != &item) return;
    list[slot] = list.back();
    list[slot]->_slot = slot;
    list.pop_back();
    item._slot = -1;
}

void PhysicsScene::Add(Collider& c) {
    auto& list = c.IsTiles() ? _tiles : _colliders;
    c._slot = static_cast<int>(list.size());
    c._proxy = -1;
    list.push_back(&c);
    if (!c.IsTiles()) _fresh.push_back(&c);
}

void PhysicsScene::Remove(Collider& c) {
    SwapRemove(c.IsTiles() ? _tiles : _colliders, c);
    if (c._proxy >= 0 && c._proxy < static_cast<int>(_proxies.size()) && _proxies[c._proxy].collider == &c)
        _proxies[c._proxy].collider = nullptr;
    c._proxy = -1;
    _fresh.erase(std::remove(_fresh.begin(), _fresh.end(), &c), _fresh.end());
}

void PhysicsScene::Add(Body& b) {
    b._slot = static_cast<int>(_bodies.size());
    b._proxies.clear();
    b._hasSolid = false;
    _bodies.push_back(&b);
}

void PhysicsScene::Remove(Body& b) {
    SwapRemove(_bodies, b);
    for (int i : b._proxies)
        if (i < static_cast<int>(_proxies.size()) && _proxies[i].body == &b) _proxies[i].body = nullptr;
    b._proxies.clear();
    b._hasSolid = false;
}

void PhysicsScene::Build(Vec2 gravity, float dt) {
    for (Body* b : _bodies) {
        b->_proxies.clear();
        b->_hasSolid = false;
    }
    _proxies.resize(_colliders.size());
    _areas.resize(_colliders.size());
    for (size_t i = 0; i < _colliders.size(); ++i) {
        Collider& c = *_colliders[i];
        ColliderProxy& p = _proxies[i];
        c._proxy = static_cast<int>(i);
        if (c.Owner().IsDestroying()) {
            // Gone for physics from the moment it is destroyed, though it is freed only at the end of the frame.
            p = ColliderProxy{};
            _areas[i] = {{1, 1}, {0, 0}};
            continue;
        }
        p.collider = &c;
        c.BuildShape(p.shape);
        p.body = c.AttachedBody();
        p.id = c.Id();
        p.layer = c.Layer();
        p.trigger = c.IsTrigger();
        p.oneWay = c.IsOneWay();
        Aabb area = p.shape.bounds.Expanded(kMargin);
        if (Body* b = p.body) {
            b->_proxies.push_back(static_cast<int>(i));
            if (!p.trigger) {
                b->_solidBounds = b->_hasSolid ? b->_solidBounds.Merged(p.shape.bounds) : p.shape.bounds;
                b->_hasSolid = true;
            }
            if (!b->_kinematic) {
                const Vec2 reach = (b->_velocity + gravity * (b->_gravityScale * dt)) * dt;
                area = area.Merged(area.Translated(reach));
            }
        }
        p.area = area;
        _areas[i] = area;
    }
    _grid.Build(_areas);
    _fresh.clear();
}

void PhysicsScene::RefreshMovedAreas() {
    bool moved = false;
    for (size_t i = 0; i < _proxies.size(); ++i) {
        ColliderProxy& p = _proxies[i];
        const Aabb& b = p.shape.bounds;
        if (!p.collider || !p.body || (p.area.Contains(b.min) && p.area.Contains(b.max))) continue;
        p.area = b.Expanded(kMargin);
        _areas[i] = p.area;
        moved = true;
    }
    if (moved) _grid.Build(_areas);
}

}  // namespace qe
