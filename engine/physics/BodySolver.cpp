/*
 * Advances the bodies by one step and records which sides touched something solid. For a dynamic
 * body, Solve adds gravity to the velocity, cuts the move short at tiles, applies it and then
 * pushes the body out of overlapping colliders. Those moves go through Translate, which keeps the
 * transform, the proxy shapes and _solidBounds in agreement for the bodies solved later in the
 * step.
 */
#include "engine/physics/BodySolver.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/TileCollider.h"

namespace qe {
namespace {

// How deep a body may sink into a one-way collider in one step and still be put back on top of it;
// it covers platforms rising at up to about 12 units a second.
constexpr float kOneWayReach = 0.2f;

// Without a parent the local position is the world position, so the offset is added directly.
void MoveObject(Transform& t, Vec2 d) {
    if (!t.Parent()) {
        t.pos.x += d.x;
        t.pos.y += d.y;
    } else {
        t.Translate(Vec3(d));
    }
}

// Expects a unit normal pointing out of the obstacle. Velocity (3, -5) against normal (0, 1)
// becomes (3, 0); a body already moving away keeps its speed.
void StopInto(Body& body, Vec2 normal) {
    const Vec2 v = body.Velocity();
    const float into = v.Dot(normal);
    if (into < 0) body.SetVelocity(v - normal * into);
}

// The normal points from the obstacle towards the body, so an upward one means ground below. At 45
// degrees both parts are about 0.707 and two sides are marked.
void MarkSides(Body::Contacts& contacts, Vec2 n) {
    if (n.y > 0.7f) contacts.below = true;
    if (n.y < -0.7f) contacts.above = true;
    if (n.x > 0.7f) contacts.left = true;
    if (n.x < -0.7f) contacts.right = true;
}

}  // namespace

void BodySolver::MoveKinematic(PhysicsScene& scene, float dt) {
    for (Body* body : scene.Bodies()) {
        // Contacts of dynamic bodies are cleared here too, ahead of Step: Push also marks the
        // other body, and clearing inside Solve could wipe a mark made by a body solved earlier.
        body->_contacts = {};
        if (body->_kinematic && (body->_velocity.x != 0 || body->_velocity.y != 0))
            MoveObject(body->GetTransform(), body->_velocity * dt);
    }
}

void BodySolver::Step(PhysicsScene& scene, const CollisionMatrix& matrix, Vec2 gravity, float dt) {
    for (Body* body : scene.Bodies())
        if (!body->_kinematic) Solve(*body, scene, matrix, gravity, dt);
}

void BodySolver::Solve(Body& body, PhysicsScene& scene, const CollisionMatrix& matrix, Vec2 gravity, float dt) {
    // Velocity changes before the move, so a body at rest already falls in its first step.
    body._velocity += gravity * (body._gravityScale * dt);
    const Vec2 delta = body._velocity * dt;
    if (!body._hasSolid) {
        Translate(body, delta, scene.Proxies());
        return;
    }
    const Vec2 moved = SweepTiles(body, delta, scene, matrix);
    Translate(body, moved, scene.Proxies());
    // Only downward travel counts: a move of -0.3 passes 0.3, a rise passes 0.
    SeparateFromColliders(body, std::fabs(std::min(moved.y, 0.0f)), scene, matrix);
}

Vec2 BodySolver::SweepTiles(Body& body, Vec2 delta, const PhysicsScene& scene, const CollisionMatrix& matrix) {
    const int layer = body.Owner().Layer();
    Aabb box = body._solidBounds;
    bool hitX = false, hitY = false;
    for (Collider* c : scene.TileColliders()) {
        if (c->IsTrigger() || !matrix.Interacts(layer, c->Layer())) continue;
        bool blocked = false;
        // Each grid gets the delta the previous one left, so the limits of several grids add up.
        delta.x = static_cast<TileCollider*>(c)->Grid().SweepX(box, delta.x, blocked);
        hitX = hitX || blocked;
    }
    // The vertical sweep starts from where the horizontal one ended; from the old box, a body
    // could land on a ledge it has just left.
    box = box.Translated({delta.x, 0});
    for (Collider* c : scene.TileColliders()) {
        if (c->IsTrigger() || !matrix.Interacts(layer, c->Layer())) continue;
        bool blocked = false;
        delta.y = static_cast<TileCollider*>(c)->Grid().SweepY(box, delta.y, blocked);
        hitY = hitY || blocked;
    }
    // The sign of the velocity picks the side, so it must be read before it is zeroed.
    if (hitX) {
        (body._velocity.x > 0 ? body._contacts.right : body._contacts.left) = true;
        body._velocity.x = 0;
    }
    if (hitY) {
        (body._velocity.y > 0 ? body._contacts.above : body._contacts.below) = true;
        body._velocity.y = 0;
    }
    return delta;
}

void BodySolver::SeparateFromColliders(Body& body, float fallen, PhysicsScene& scene, const CollisionMatrix& matrix) {
    std::vector<ColliderProxy>& proxies = scene.Proxies();
    _candidates.clear();
    scene.Grid().Query(body._solidBounds, [&](int j) { _candidates.push_back(j); });
    for (int i : body._proxies) {
        for (int j : _candidates) {
            const ColliderProxy& self = proxies[i];
            const ColliderProxy& other = proxies[j];
            if (!self.collider || self.trigger) break;
            if (!other.collider || other.trigger || other.body == &body || !matrix.Interacts(self.layer, other.layer))
                continue;
            // Bounds are read afresh for each pair, so an earlier push that already parted two
            // shapes is taken into account.
            if (!self.shape.bounds.Overlaps(other.shape.bounds)) continue;
            Vec2 normal;
            const float separation = Separation(other.shape, self.shape, normal);
            if (separation >= 0) continue;
            if (other.oneWay && !OneWayHolds(body, self, other, normal, fallen)) continue;
            Push(body, normal, -separation, other.body, proxies);
        }
    }
}

// Holds a body that is not rising and whose bottom was near the top before this step. With the top
// at 2 and a fall of 0.3, the bottom may be as low as 1.5; lower than that, the body passes
// through.
bool BodySolver::OneWayHolds(const Body& body, const ColliderProxy& self, const ColliderProxy& platform, Vec2 normal,
                             float fallen) {
    return normal.y > 0.7f && body._velocity.y <= 0 &&
           self.shape.bounds.min.y >= platform.shape.bounds.max.y - (fallen + kOneWayReach);
}

void BodySolver::Push(Body& body, Vec2 normal, float depth, Body* other, std::vector<ColliderProxy>& proxies) {
    if (other && !other->_kinematic) {
        // Two dynamic bodies share the push, the lighter one moving more.
        const float share = other->_mass / (body._mass + other->_mass);
        // With masses 1 and 3 the share is 0.75: this body moves three quarters of the depth, the
        // heavier one a quarter the other way.
        Translate(body, normal * (depth * share), proxies);
        Translate(*other, normal * (-depth * (1 - share)), proxies);
        StopInto(*other, -normal);
        MarkSides(other->_contacts, -normal);
    } else {
        // A kinematic body, or a collider without a body, does not yield, so this body moves the
        // whole depth.
        Translate(body, normal * depth, proxies);
    }
    StopInto(body, normal);
    MarkSides(body._contacts, normal);
}

void BodySolver::Translate(Body& body, Vec2 delta, std::vector<ColliderProxy>& proxies) {
    if (delta.x == 0 && delta.y == 0) return;
    MoveObject(body.GetTransform(), delta);
    // The indices belong to the latest build of the proxy table. Shifting the shapes in place lets
    // later pairs meet the new position without another build.
    for (int i : body._proxies) proxies[i].shape.Translate(delta);
    body._solidBounds = body._solidBounds.Translated(delta);
}

}  // namespace qe
