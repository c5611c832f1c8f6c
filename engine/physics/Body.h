#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Aabb.h"

namespace qe {

class PhysicsSystem;

// Makes an object move under physics. A dynamic body falls with gravity and is stopped by solid tiles and
// solid colliders; a kinematic body moves only by its velocity or by code and pushes dynamic bodies aside.
// Its colliders are the ones on its object and on children without a body of their own.
class Body final : public Component {
public:
    // Which sides touched something solid in the last physics step.
    struct Contacts {
        bool below = false;
        bool above = false;
        bool left = false;
        bool right = false;
    };

    ~Body() override;

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void AddImpulse(Vec2 impulse) { _velocity += impulse / _mass; }
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic) { _kinematic = kinematic; }
    float Mass() const { return _mass; }
    void SetMass(float mass) { _mass = mass > 1e-6f ? mass : 1e-6f; }
    const Contacts& LastContacts() const { return _contacts; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BodySolver;
    friend class PhysicsScene;

    void MarkCollidersStale();

    Vec2 _velocity{};
    float _gravityScale = 1;
    float _mass = 1;
    bool _kinematic = false;
    Contacts _contacts;
    PhysicsSystem* _system = nullptr;
    int _slot = -1;
    // Filled by each build of the proxy table: this body's colliders, and the bounds of its solid ones.
    std::vector<int> _proxies;
    Aabb _solidBounds{};
    bool _hasSolid = false;
};

}  // namespace qe
