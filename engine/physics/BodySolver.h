#pragma once
#include <vector>

#include "engine/Math.h"

namespace qe {

class Body;
class CollisionMatrix;
class PhysicsScene;
struct ColliderProxy;

// Moves the bodies of one step. Kinematic bodies move first, by their velocity, before the proxies are
// built; dynamic bodies then fall, sweep through the tile grids one axis at a time (so no speed tunnels
// through a floor and no seam between two tiles catches them), and are pushed out of solid colliders
// along the smallest axis, losing the velocity that pointed into the contact.
class BodySolver final {
public:
    static void MoveKinematic(PhysicsScene& scene, float dt);
    void Step(PhysicsScene& scene, const CollisionMatrix& matrix, Vec2 gravity, float dt);

private:
    void Solve(Body& body, PhysicsScene& scene, const CollisionMatrix& matrix, Vec2 gravity, float dt);
    static Vec2 SweepTiles(Body& body, Vec2 delta, const PhysicsScene& scene, const CollisionMatrix& matrix);
    void SeparateFromColliders(Body& body, float fallen, PhysicsScene& scene, const CollisionMatrix& matrix);
    static bool OneWayHolds(const Body& body, const ColliderProxy& self, const ColliderProxy& platform, Vec2 normal,
                            float fallen);
    static void Push(Body& body, Vec2 normal, float depth, Body* other, std::vector<ColliderProxy>& proxies);
    static void Translate(Body& body, Vec2 delta, std::vector<ColliderProxy>& proxies);

    std::vector<int> _candidates;
};

}  // namespace qe
