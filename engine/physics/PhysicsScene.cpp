/*
 * Keeps the collider and body lists and turns them, once per step, into a proxy table with the
 * still colliders in front and the rest behind. Build first compares the still proxies with their
 * colliders, refills that front part if something differs, then fills the rest. Area i of each
 * part belongs to proxy i of that part, which is how a grid index leads back to a collider.
 * RefreshMovedAreas works on the areas left by the last Build, so it has to follow one.
 */
#include "engine/physics/PhysicsScene.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace qe {
namespace {

// How far a collider may be moved by code between two steps and still be found by queries.
constexpr float kMargin = 0.5f;

// Exact: a collider that did not move rebuilds the very same numbers.
bool SameShape(const WorldShape& a, const WorldShape& b) {
    if (a.kind != b.kind || a.count != b.count || a.radius != b.radius || a.center != b.center ||
        a.bounds.min != b.bounds.min || a.bounds.max != b.bounds.max)
        return false;
    for (int i = 0; i < a.count; ++i)
        if (a.vertices[i] != b.vertices[i]) return false;
    return true;
}

}  // namespace

// Fills the hole with the last item, which is quick at any length but changes the order: taking B
// from [A, B, C] leaves [A, C] with C's slot now 1. An item that is not in the list leaves it
// untouched.
template <class T>
void PhysicsScene::SwapRemove(std::vector<T*>& list, T& item) {
    const int slot = item._slot;
    item._slot = -1;
    if (slot < 0 || slot >= static_cast<int>(list.size()) || list[slot] != &item) return;
    list[slot] = list.back();
    list[slot]->_slot = slot;
    list.pop_back();
    // When the item was itself the last one, renumbering the moved item has just given it its slot
    // back.
    item._slot = -1;
}

void PhysicsScene::Add(Collider& c) {
    auto& list = c.IsTiles() ? _tiles : _colliders;
    c._slot = static_cast<int>(list.size());
    c._proxy = -1;
    c._still = c._moving = false;
    list.push_back(&c);
    if (c.IsTiles()) return;
    _fresh.push_back(&c);
    if (!c.AttachedBody()) _stillDirty = true;
}

void PhysicsScene::Remove(Collider& c) {
    SwapRemove(c.IsTiles() ? _tiles : _colliders, c);
    // The entry is emptied, not erased, because the grids and the bodies hold indices into the
    // table.
    if (c._proxy >= 0 && c._proxy < static_cast<int>(_proxies.size()) && _proxies[c._proxy].collider == &c)
        _proxies[c._proxy].collider = nullptr;
    if (c._still) _stillDirty = true;
    c._proxy = -1;
    c._still = c._moving = false;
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

void PhysicsScene::FillProxy(Collider& c, ColliderProxy& p, int index) const {
    c._proxy = index;
    p.collider = &c;
    c.BuildShape(p.shape);
    p.body = c.AttachedBody();
    p.id = c.Id();
    p.layer = c.Layer();
    p.trigger = c.IsTrigger();
    p.oneWay = c.IsOneWay();
    p.area = p.shape.bounds.Expanded(kMargin);
}

PhysicsScene::StillPose PhysicsScene::PoseOf(const Collider& c) {
    StillPose pose;
    pose.shapeRevision = c._shapeRevision;
    const Transform* t = &c.GetTransform();
    int depth = 0;
    // Four links hold the object and three ancestors; a fourth ancestor leaves t set and gives
    // depth -1.
    for (; t && depth < StillPose::kDepth; t = t->Parent(), ++depth)
        pose.chain[depth] = {t, t->pos, t->angles, t->scale};
    pose.depth = t ? -1 : depth;
    return pose;
}

bool PhysicsScene::SamePose(const StillPose& pose, const Collider& c) {
    if (pose.depth < 0 || pose.shapeRevision != c._shapeRevision) return false;
    const Transform* t = &c.GetTransform();
    for (int i = 0; i < pose.depth; ++i, t = t->Parent()) {
        const StillPose::Link& link = pose.chain[i];
        if (t != link.transform || t->pos != link.pos || t->angles != link.angles || t->scale != link.scale)
            return false;
    }
    // The chain must also end where it did: a root that has since been given a parent still
    // matches link by link.
    return t == nullptr;
}

bool PhysicsScene::StillMatches(Collider& c, const ColliderProxy& p) {
    if (c.Owner().IsDestroying() || c.AttachedBody()) return false;
    // Changed flags call for a refill but do not set _moving, so the collider stays among the
    // still ones.
    if (p.layer != c.Layer() || p.trigger != c.IsTrigger() || p.oneWay != c.IsOneWay()) return false;
    StillPose& pose = _stillPoses[static_cast<size_t>(c._proxy)];
    if (SamePose(pose, c)) return true;
    c.BuildShape(_scratch);
    if (SameShape(_scratch, p.shape)) {
        // Touched but not moved (a depth change, the same value written again).
        pose = PoseOf(c);
        return true;
    }
    // Stays set until the collider is added or removed again, so a platform that pauses does not
    // cause a rebuild each time it starts.
    c._moving = true;
    return false;
}

void PhysicsScene::BuildStill() {
    _stillAreas.clear();
    _stillPoses.clear();
    for (Collider* c : _colliders) c->_still = !c->_moving && !c->Owner().IsDestroying() && !c->AttachedBody();
    _proxies.resize(_colliders.size());
    int k = 0;
    for (Collider* c : _colliders) {
        if (!c->_still) continue;
        FillProxy(*c, _proxies[k], k);
        _stillAreas.push_back(_proxies[k].area);
        _stillPoses.push_back(PoseOf(*c));
        ++k;
    }
    _stillCount = static_cast<size_t>(k);
    _stillGrid.Build(_stillAreas);
    _stillDirty = false;
    ++_stillBuilds;
}

void PhysicsScene::Build(Vec2 gravity, float dt) {
    for (Body* b : _bodies) {
        b->_proxies.clear();
        b->_hasSolid = false;
    }
    // Ends at the first mismatch. Others that moved in the same step are filed as still in their
    // new pose, and are marked moving only when a later step catches them.
    for (size_t i = 0; i < _stillCount && !_stillDirty; ++i) {
        const ColliderProxy& p = _proxies[i];
        // A still collider that left has already asked for a rebuild.
        if (p.collider && !StillMatches(*p.collider, p)) _stillDirty = true;
    }
    if (_stillDirty) BuildStill();
    _proxies.resize(_colliders.size());
    _movingAreas.clear();
    int k = static_cast<int>(_stillCount);
    for (Collider* c : _colliders) {
        if (c->_still) continue;
        ColliderProxy& p = _proxies[k];
        if (c->Owner().IsDestroying()) {
            // Gone for physics from the moment it is destroyed, though it is freed only at the end of the frame.
            c->_proxy = k;
            p = ColliderProxy{};
            // An inverted box keeps the slot taken, so that area i still belongs to proxy
            // _stillCount + i.
            _movingAreas.push_back({{1, 1}, {0, 0}});
            ++k;
            continue;
        }
        FillProxy(*c, p, k);
        if (Body* b = p.body) {
            b->_proxies.push_back(k);
            if (!p.trigger) {
                b->_solidBounds = b->_hasSolid ? b->_solidBounds.Merged(p.shape.bounds) : p.shape.bounds;
                b->_hasSolid = true;
            }
            if (!b->_kinematic) {
                // With velocity (4, 0), gravity (0, -30), gravity scale 1 and dt 0.02 the reach is
                // (0.08, -0.012); the area then covers both ends of that move, margin included.
                const Vec2 reach = (b->_velocity + gravity * (b->_gravityScale * dt)) * dt;
                p.area = p.area.Merged(p.area.Translated(reach));
            }
        }
        _movingAreas.push_back(p.area);
        ++k;
    }
    _movingGrid.Build(_movingAreas);
    _fresh.clear();
}

void PhysicsScene::RefreshMovedAreas() {
    bool moved = false;
    for (size_t i = _stillCount; i < _proxies.size(); ++i) {
        ColliderProxy& p = _proxies[i];
        const Aabb& b = p.shape.bounds;
        if (!p.collider || !p.body || (p.area.Contains(b.min) && p.area.Contains(b.max))) continue;
        p.area = b.Expanded(kMargin);
        _movingAreas[i - _stillCount] = p.area;
        moved = true;
    }
    if (moved) _movingGrid.Build(_movingAreas);
}

}  // namespace qe
