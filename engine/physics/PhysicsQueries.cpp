/*
 * Answers ray, area and point queries against the scene as it stands at the call. Each query goes
 * through the scene's candidates and then its tile colliders, drops what Accepts refuses and runs
 * the exact test on the rest. Shapes are computed from the transforms during the query, so a
 * collider's latest offset or size counts. Both ray casts share CastEach and differ in the length
 * their callback returns.
 */
#include "engine/physics/PhysicsQueries.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/TileCollider.h"

namespace qe {
namespace {

bool UnitDirection(Vec2& direction) {
    const float length = direction.Length();
    // Written as a negation so that NaN fails too. Scaling to length 1 makes distances world
    // units: direction (0, -5) with maxDistance 2 reaches 2 units down, not 10.
    if (!(length > 1e-8f) || !std::isfinite(length)) return false;
    direction = direction / length;
    return true;
}

Aabb SegmentBounds(Vec2 a, Vec2 b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

}  // namespace

// `ignore` is compared with the collider's own object only, so colliders on its children are still
// found. Objects being destroyed are left out even while their colliders are registered.
bool PhysicsQueries::Accepts(const Collider& c, const QueryFilter& f) {
    return f.layers.Contains(c.Layer()) && (f.triggers || !c.IsTrigger()) && (f.oneWay || !c.IsOneWay()) &&
           (!f.ignore || &c.Owner() != f.ignore) && !c.Owner().IsDestroying();
}

WorldShape PhysicsQueries::BoxShape(Vec2 center, Vec2 size, float degrees) {
    // A negative size gives the same box as a positive one.
    const Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    if (degrees == 0) return WorldShape::Box(center, h);
    const float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    // Corners turn counterclockwise around the centre: for size (2, 1) at 90 degrees, the corner
    // (1, -0.5) lands at (0.5, 1).
    const Vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    Vec2 world[4];
    for (int i = 0; i < 4; ++i)
        world[i] = center + Vec2{cs * local[i].x - sn * local[i].y, sn * local[i].x + cs * local[i].y};
    return WorldShape::Polygon(world, 4);
}

// Calls take(hit) for each collider the ray meets; take returns the length still worth searching.
template <class F>
void PhysicsQueries::CastEach(Vec2 origin, Vec2 d, float maxDistance, const QueryFilter& filter, F&& take) const {
    // Shrinks as take reports hits, so later shapes are tested against a shorter ray; the
    // candidate area stays at full length.
    float reach = maxDistance;
    _scene.ForEachCandidate(SegmentBounds(origin, origin + d * maxDistance), [&](Collider& c) {
        if (!Accepts(c, filter)) return;
        const WorldShape shape = c.ComputeShape();
        ShapeRayHit h;
        bool inside = false;
        RayHit hit;
        if (CastRayAtShape(shape, origin, d, reach, h, inside)) {
            // A one-way collider is met only on its way down onto its top.
            if (c.IsOneWay() && !(d.y < 0 && h.normal.y > 0.7f)) return;
            hit.distance = h.distance;
            hit.normal = h.normal;
        } else if (inside && filter.hitsFromInside && !c.IsOneWay()) {
            // The ray crossed no surface on its way in, so the normal is simply set against the
            // ray.
            hit.normal = -d;
        } else {
            return;
        }
        hit.point = origin + d * hit.distance;
        hit.collider = &c;
        reach = take(hit);
    });
    for (Collider* c : _scene.TileColliders()) {
        if (!Accepts(*c, filter)) continue;
        RayHit hit;
        // One-way tiles are a matter of single cells, which Accepts cannot judge, so the grid gets
        // that part of the filter.
        if (!static_cast<TileCollider*>(c)->Grid().CastRay(origin, d, reach, filter.oneWay, hit)) continue;
        hit.collider = c;
        reach = take(hit);
    }
}

std::optional<RayHit> PhysicsQueries::CastRay(Vec2 origin, Vec2 d, float maxDistance, const QueryFilter& filter) const {
    // A length of 0 is allowed; a negative one or NaN finds nothing.
    if (!UnitDirection(d) || !(maxDistance >= 0)) return std::nullopt;
    std::optional<RayHit> best;
    CastEach(origin, d, maxDistance, filter, [&](const RayHit& hit) {
        // Equal distances go to the older collider so that the answer does not depend on grid order.
        if (!best || hit.distance < best->distance ||
            (hit.distance == best->distance && hit.collider->Id() < best->collider->Id()))
            best = hit;
        // Returns the best distance rather than this hit's, so the reach never grows again.
        return best->distance;
    });
    // A hit at 3 on a ray of 12 gives 0.25; a ray of length 0 gives 0 instead of dividing by it.
    if (best) best->fraction = maxDistance > 0 ? best->distance / maxDistance : 0;
    return best;
}

size_t PhysicsQueries::CastRayAll(Vec2 origin, Vec2 d, float maxDistance, const QueryFilter& filter,
                                  std::vector<RayHit>& out) const {
    out.clear();
    if (!UnitDirection(d) || !(maxDistance >= 0)) return 0;
    CastEach(origin, d, maxDistance, filter, [&](const RayHit& hit) {
        out.push_back(hit);
        out.back().fraction = maxDistance > 0 ? hit.distance / maxDistance : 0;
        // Keeps the full length, so that colliders behind a nearer hit are reported as well.
        return maxDistance;
    });
    // Hits arrive in candidate order with tiles last, so they are sorted by distance, and by id
    // where distances are equal.
    std::sort(out.begin(), out.end(), [](const RayHit& a, const RayHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->Id() < b.collider->Id();
    });
    return out.size();
}

size_t PhysicsQueries::Overlapping(const WorldShape& query, const QueryFilter& filter, std::vector<Collider*>& out,
                                   bool firstOnly) const {
    out.clear();
    _scene.ForEachCandidate(query.bounds, [&](Collider& c) {
        // The callback has no way to stop the walk, so after the first find it just returns for
        // the rest. That find is the first in candidate order, not the nearest.
        if ((firstOnly && !out.empty()) || !Accepts(c, filter)) return;
        Vec2 normal;
        const WorldShape shape = c.ComputeShape();
        // The cheap bounds test spares most shapes the exact one. Shapes that merely touch have a
        // separation of 0 and do not count.
        if (shape.bounds.Overlaps(query.bounds) && Separation(shape, query, normal) < 0) out.push_back(&c);
    });
    for (Collider* c : _scene.TileColliders()) {
        if ((firstOnly && !out.empty()) || !Accepts(*c, filter)) continue;
        if (static_cast<TileCollider*>(c)->Grid().Overlaps(query, filter.oneWay)) out.push_back(c);
    }
    return out.size();
}

size_t PhysicsQueries::AtPoint(Vec2 point, const QueryFilter& filter, std::vector<Collider*>& out,
                               bool firstOnly) const {
    out.clear();
    // A point is searched as a box of no size.
    _scene.ForEachCandidate({point, point}, [&](Collider& c) {
        if ((firstOnly && !out.empty()) || !Accepts(c, filter)) return;
        if (ShapeContains(c.ComputeShape(), point)) out.push_back(&c);
    });
    for (Collider* c : _scene.TileColliders()) {
        if ((firstOnly && !out.empty()) || !Accepts(*c, filter)) continue;
        const TileKind kind = static_cast<TileCollider*>(c)->Grid().KindAt(point);
        // One-way tiles count only if the filter asks for them; any kind other than these two is
        // no hit.
        if (kind == TileKind::Solid || (kind == TileKind::OneWay && filter.oneWay)) out.push_back(c);
    }
    return out.size();
}

}  // namespace qe
