/*
 * Turns the shapes of one physics step into enter, stay and exit calls. Detect collects the
 * touching pairs in _found, Merge compares them in key order with the pairs of the step before,
 * and Dispatch makes the calls. They hand work on through shared lists, so Step has to run them in
 * that order. A callback can come back in through Drop, which takes pairs out of _pairs in
 * mid-delivery; deliveries therefore work on a copy of the pair and compare _drops to learn when a
 * pointer or index into _pairs has gone stale.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/TileCollider.h"

namespace qe {
namespace {

// Solid shapes may be recorded while still a slop apart. Then lo exceeds hi and the average falls
// in the middle of the gap: x ranges 0 to 1 and 1.02 to 2 give 1.01.
Vec2 MiddleOfOverlap(const Aabb& a, const Aabb& b) {
    const Vec2 lo{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    const Vec2 hi{std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)};
    return (lo + hi) * 0.5f;
}

Vec2 VelocityOf(const Collider& c) {
    const Body* body = c.AttachedBody();
    return body ? body->Velocity() : Vec2{};
}

}  // namespace

void ContactTracker::Step(PhysicsScene& scene, const CollisionMatrix& matrix, float slop) {
    Detect(scene, matrix, slop);
    Merge();
    Dispatch();
}

void ContactTracker::Detect(PhysicsScene& scene, const CollisionMatrix& matrix, float slop) {
    _found.clear();
    const std::vector<ColliderProxy>& proxies = scene.Proxies();
    for (size_t i = 0; i < proxies.size(); ++i) {
        const ColliderProxy& p = proxies[i];
        if (!p.collider || !p.body) continue;
        const Aabb area = p.shape.bounds.Expanded(slop);
        scene.Grid().Query(area, [&](int j) {
            const ColliderProxy& q = proxies[j];
            // Colliders of one body never meet each other. When both sides have a body the pair
            // turns up twice, and only the visit with the lower index as p keeps it; a q without a
            // body is never p, so it has to be taken here.
            if (!q.collider || q.body == p.body || (q.body && j < static_cast<int>(i))) return;
            if (matrix.Interacts(p.layer, q.layer) && q.shape.bounds.Touches(area)) TestShapes(p, q, slop);
        });
        for (Collider* tiles : scene.TileColliders())
            if (matrix.Interacts(p.layer, tiles->Layer())) TestTiles(p, *tiles, slop);
    }
}

void ContactTracker::TestShapes(const ColliderProxy& p, const ColliderProxy& q, float slop) {
    const bool trigger = p.trigger || q.trigger;
    Vec2 n;
    const float separation = Separation(q.shape, p.shape, n);
    // Triggers need real overlap, while solid shapes count up to a gap of slop, so that a resting
    // contact does not flicker. With a slop of 0.01, a gap of 0.005 is a contact but not a trigger
    // overlap.
    if (trigger ? separation >= 0 : separation > slop) return;
    if (!trigger) {
        // One-way colliders only hold what rests on their top.
        if (q.oneWay && (n.y < 0.7f || p.shape.bounds.min.y < q.shape.bounds.max.y - slop)) return;
        // The same rule seen from the other side: n points toward p, so q lies on top of p when
        // n.y is near -1.
        if (p.oneWay && (n.y > -0.7f || q.shape.bounds.min.y < p.shape.bounds.max.y - slop)) return;
    }
    Record(p, *q.collider, q.id, trigger, n, MiddleOfOverlap(p.shape.bounds, q.shape.bounds));
}

void ContactTracker::TestTiles(const ColliderProxy& p, Collider& tiles, float slop) {
    const TileCollisionGrid& grid = static_cast<TileCollider&>(tiles).Grid();
    if (!grid.Bounds().Expanded(slop).Touches(p.shape.bounds)) return;
    if (p.trigger || tiles.IsTrigger()) {
        // Triggers also count one-way tiles as overlapped. There is no contact normal to give, so
        // the pair carries zero and the shape's centre.
        if (grid.Overlaps(p.shape, true)) Record(p, tiles, tiles.Id(), true, {}, p.shape.center);
        return;
    }
    Vec2 n, point;
    if (grid.Touches(p.shape, slop, n, point)) Record(p, tiles, tiles.Id(), false, n, point);
}

// Ids come from the proxies: reading them off the colliders would touch memory scattered over the heap.
void ContactTracker::Record(const ColliderProxy& self, Collider& other, uint32_t otherId, bool trigger,
                            Vec2 normalTowardSelf, Vec2 point) {
    // The lower id becomes a, whichever side was the mover, so a pair has the same key in each
    // step. Ids 7 and 3 give a = 3, b = 7 and the key 3 << 32 | 7; the normal is flipped when self
    // becomes b, because it must point toward a.
    const bool selfFirst = self.id < otherId;
    Pair& pair = _found.emplace_back();
    pair.a = selfFirst ? self.collider : &other;
    pair.b = selfFirst ? &other : self.collider;
    pair.key =
        selfFirst ? (static_cast<uint64_t>(self.id) << 32 | otherId) : (static_cast<uint64_t>(otherId) << 32 | self.id);
    pair.normal = selfFirst ? normalTowardSelf : -normalTowardSelf;
    pair.point = point;
    pair.trigger = trigger;
}

void ContactTracker::Merge() {
    // Sorting indices moves a fifth of the bytes that sorting the pairs would.
    _order.resize(_found.size());
    for (uint32_t k = 0; k < _order.size(); ++k) _order[k] = k;
    std::sort(_order.begin(), _order.end(), [this](uint32_t x, uint32_t y) { return _found[x] < _found[y]; });
    _next.clear();
    _pending.clear();
    _exits.clear();
    // Walks two sorted lists side by side. Old keys 1 and 2 against found keys 2 and 3 give an
    // exit for 1, a stay for 2 and an enter for 3. The trigger flag is part of the order, so a
    // pair that changes from solid to trigger exits as one and enters as the other.
    size_t i = 0, j = 0;
    while (i < _pairs.size() || j < _order.size()) {
        const Pair* found = j < _order.size() ? &_found[_order[j]] : nullptr;
        if (!found || (i < _pairs.size() && _pairs[i] < *found)) {
            if (_pairs[i].enteredA || _pairs[i].enteredB) _exits.push_back(_pairs[i]);
            ++i;
        } else if (i == _pairs.size() || *found < _pairs[i]) {
            _next.push_back(*found);
            // Each push to _next has its push to _pending, which keeps the two lists index for
            // index.
            _pending.push_back({found->key, found->trigger, Phase::Enter});
            ++j;
        } else {
            // Normal and point are taken fresh from this step; only the entered flags carry over.
            // A pair that has not entered on both sides is announced as Enter again.
            Pair& pair = _next.emplace_back(*found);
            pair.enteredA = _pairs[i].enteredA;
            pair.enteredB = _pairs[i].enteredB;
            _pending.push_back({pair.key, pair.trigger, pair.enteredA && pair.enteredB ? Phase::Stay : Phase::Enter});
            ++i;
            ++j;
        }
    }
    _pairs.swap(_next);
}

// Binary search, so _pairs must be sorted. The pointer holds only until _pairs next changes.
ContactTracker::Pair* ContactTracker::Find(uint64_t key, bool trigger) {
    Pair probe;
    probe.key = key;
    probe.trigger = trigger;
    auto it = std::lower_bound(_pairs.begin(), _pairs.end(), probe);
    return it != _pairs.end() && it->key == key && it->trigger == trigger ? &*it : nullptr;
}

void ContactTracker::Dispatch() {
    // Exits first: leaving one zone and entering the next in the same step reads in that order.
    for (size_t i = 0; i < _exits.size(); ++i) {
        const Pair pair = _exits[i];
        Deliver(pair, Phase::Exit);
    }
    // _pending[i] describes _pairs[i] until a callback ends some pair; from then on look pairs up.
    // A pair that is gone had its exits raised when it ended.
    const uint64_t dropsBefore = _drops;
    for (size_t i = 0; i < _pending.size(); ++i) {
        const Pending event = _pending[i];
        Pair* pair = _drops == dropsBefore ? &_pairs[i] : Find(event.key, event.trigger);
        if (!pair) continue;
        if (event.phase == Phase::Enter) {
            DeliverEnter(*pair);
        } else {
            // A callback may drop pairs and shift _pairs under the reference, so the delivery gets
            // its own copy.
            const Pair copy = *pair;
            Deliver(copy, event.phase);
        }
    }
}

void ContactTracker::DeliverEnter(Pair& pair) {
    // Set before the call: if a callback of a ends the pair, Drop sees the flag and a still hears
    // its exit. b has heard nothing by then, so it gets neither enter nor exit.
    pair.enteredA = true;
    const Pair copy = pair;
    uint64_t drops = _drops;
    const uint64_t before = drops;
    if (!NotifySide(*copy.a, *copy.b, copy, Phase::Enter, true, drops)) return;
    // NotifySide moves `drops` forward, so the count from before the call is kept apart to tell
    // whether `pair` may have moved.
    Pair* still = _drops == before ? &pair : Find(copy.key, copy.trigger);
    if (!still) return;
    still->enteredB = true;
    NotifySide(*copy.b, *copy.a, copy, Phase::Enter, false, drops);
}

void ContactTracker::Deliver(const Pair& pair, Phase phase) {
    uint64_t drops = _drops;
    // Only exits look at the flags. NotifySide does not cut an exit short, so b still hears its
    // own after a's callbacks have run.
    const bool toA = phase != Phase::Exit || pair.enteredA;
    const bool toB = phase != Phase::Exit || pair.enteredB;
    if (toA && !NotifySide(*pair.a, *pair.b, pair, phase, true, drops)) return;
    if (toB) NotifySide(*pair.b, *pair.a, pair, phase, false, drops);
}

bool ContactTracker::NotifySide(Collider& self, Collider& other, const Pair& pair, Phase phase, bool selfIsA,
                                uint64_t& drops) {
    SceneObject& object = self.Owner();
    // A side that is going away or inactive is skipped, but true lets the other side have its
    // call.
    if (object.IsDestroying() || !object.IsLiveInTree()) return true;
    Collision collision;
    if (!pair.trigger)
        collision = {&self, &other, selfIsA ? pair.normal : -pair.normal, pair.point,
                     VelocityOf(self) - VelocityOf(other)};
    // By index: a callback may add components to the object.
    for (size_t k = 0; k < object.Components().size(); ++k) {
        Component& c = *object.Components()[k];
        if (!c.Runs()) continue;
        switch (phase) {
            case Phase::Enter:
                pair.trigger ? c.OnSensorEnter(other) : c.OnContactBegin(collision);
                break;
            case Phase::Stay:
                pair.trigger ? c.OnSensorStay(other) : c.OnContactStay(collision);
                break;
            case Phase::Exit:
                pair.trigger ? c.OnSensorExit(other) : c.OnContactEnd(collision);
                break;
        }
        // A changed count means some collider left, not necessarily one of this pair, so the pair
        // is looked up before going on. `drops` is shared by both sides, which saves repeating the
        // search for the same drop.
        if (phase != Phase::Exit && drops != _drops) {
            drops = _drops;
            if (!Find(pair.key, pair.trigger)) return false;
        }
    }
    return true;
}

void ContactTracker::Drop(Collider& collider, bool notify) {
    // Raised before anything moves, so that a delivery loop further up the stack stops relying on
    // its pointers.
    ++_drops;
    std::vector<Pair> ended;
    // remove_if keeps the order of what stays, so _pairs is still sorted for Find.
    auto gone = std::remove_if(_pairs.begin(), _pairs.end(), [&](const Pair& p) {
        if (p.a != &collider && p.b != &collider) return false;
        if (p.enteredA || p.enteredB) ended.push_back(p);
        return true;
    });
    // The pairs leave the list before the exits are raised; a callback that drops the same
    // collider again finds none of them and raises no second exit.
    _pairs.erase(gone, _pairs.end());
    if (notify)
        for (const Pair& pair : ended) Deliver(pair, Phase::Exit);
}

}  // namespace qe
