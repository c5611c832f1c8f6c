#pragma once
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/WorldSystem.h"
#include "engine/physics/BodySolver.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RayHit.h"

namespace qe {

class Body;
class Collider;

// The world's 2D physics. Each frame, after the components' OnFixedStep, it moves kinematic bodies,
// refreshes the broad phase (the still colliders only when one changed), moves dynamic bodies and raises trigger and
// collision callbacks. Nothing moves and no callback runs while the time scale is 0.
class PhysicsSystem final : public WorldSystem {
public:
    // Units per second squared; about right for jumps of a few tiles at one unit per tile.
    static constexpr Vec2 kDefaultGravity{0, -30};

    PhysicsSystem();
    ~PhysicsSystem() override;

    // The world's physics, added on first use. Prefer adding it when the world is set up: a system added
    // while the world is walking its systems would disturb that walk.
    static PhysicsSystem& Of(World& world);

    void FixedStep(World& world) override;
    void SceneUnloading(World& world) override;
    // One step of `dt` seconds; FixedStep calls it with the frame's scaled time.
    void Simulate(float dt);
    // Rebuilds the broad phase from the transforms now: after teleporting many colliders by code, so that
    // queries before the next step find them where they are.
    void SyncTransforms() { _scene.Build(_gravity, 0); }

    Vec2 Gravity() const { return _gravity; }
    void SetGravity(Vec2 gravity) { _gravity = gravity; }
    CollisionMatrix& Matrix() { return _matrix; }
    const CollisionMatrix& Matrix() const { return _matrix; }
    // Solid colliders this close count as touching (collision stay), so that resting contact does not flicker.
    float ContactSlop() const { return _slop; }
    void SetContactSlop(float slop) { _slop = slop > 0 ? slop : 0; }

    std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction, float maxDistance, const QueryFilter& filter = {}) const;
    size_t CastRayAll(Vec2 origin, Vec2 direction, float maxDistance, std::vector<RayHit>& out,
                      const QueryFilter& filter = {}) const;
    Collider* FindInBox(Vec2 center, Vec2 size, const QueryFilter& filter = {}, float degrees = 0) const;
    size_t FindAllInBox(Vec2 center, Vec2 size, std::vector<Collider*>& out, const QueryFilter& filter = {},
                        float degrees = 0) const;
    Collider* FindInCircle(Vec2 center, float radius, const QueryFilter& filter = {}) const;
    size_t FindAllInCircle(Vec2 center, float radius, std::vector<Collider*>& out,
                           const QueryFilter& filter = {}) const;
    Collider* FindAtPoint(Vec2 point, const QueryFilter& filter = {}) const;

    size_t ColliderCount() const { return _scene.Colliders().size() + _scene.TileColliders().size(); }
    size_t BodyCount() const { return _scene.Bodies().size(); }
    size_t ContactCount() const { return _contacts.PairCount(); }
    // How often the broad phase of the still colliders (those without a body) was built.
    size_t StillColliderBuilds() const { return _scene.StillBuilds(); }

private:
    friend class Collider;
    friend class Body;

    void Add(Collider& collider);
    void Remove(Collider& collider, bool notify);
    void Add(Body& body);
    void Remove(Body& body);

    PhysicsScene _scene;
    PhysicsQueries _queries{_scene};
    BodySolver _solver;
    ContactTracker _contacts;
    CollisionMatrix _matrix;
    Vec2 _gravity = kDefaultGravity;
    float _slop = 0.01f;
    bool _unloading = false;
    mutable std::vector<Collider*> _scratch;
};

}  // namespace qe
