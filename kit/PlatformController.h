#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/LayerSet.h"
#include "engine/physics/RayHit.h"
#include "kit/PlatformContacts.h"
#include "kit/PlatformControllerSettings.h"

namespace qe {
class PhysicsSystem;
class RectCollider;
class SceneObject;
}  // namespace qe

namespace kit {

class PathMovement;

// A kinematic ray-cast mover for platform characters. It does not use the physics solver: each step it
// casts short rays from its box along the move and stops at what they meet, so standing, landing and
// riding are exact to the unit and never jitter. One-way platforms block only a box whose feet were above
// them; slopes up to maximumSlopeAngle are walked up and stuck to on the way down; the platform stood on
// carries the box by its own displacement of the frame before the box moves.
class PlatformController : public qe::Component {
public:
    static constexpr float kSkin = 0.02f;

    PlatformControllerSettings Parameters;
    PlatformContacts State;
    qe::LayerSet platformMask;
    qe::LayerSet oneWayPlatformMask;
    qe::LayerSet movingPlatformMask;
    qe::LayerSet movingOneWayPlatformMask;

    PlatformController();

    qe::Vec2 Speed() const { return _speed; }
    qe::SceneObject* StandingOn() const { return _standingOn.Get(); }
    // -1 when not standing on anything.
    int StandingOnLayer() const;

    void SetSpeed(qe::Vec2 speed) { _speed = speed; }
    void SetHorizontalSpeed(float x) { _speed.x = x; }
    void SetVerticalSpeed(float y) { _speed.y = y; }
    void AddSpeed(qe::Vec2 speed) { _speed += speed; }
    void AddHorizontalSpeed(float x) { _speed.x += x; }
    void AddVerticalSpeed(float y) { _speed.y += y; }

    void EnableGravity(bool on) { _gravityOn = on; }
    bool GravityEnabled() const { return _gravityOn; }
    void EnableCollisions() { _collisionsOn = true; }
    void DisableCollisions() { _collisionsOn = false; }
    bool CollisionsEnabled() const { return _collisionsOn; }
    void IgnoreOneWayPlatformsFor(float seconds);
    void IgnoreMovingPlatformsFor(float seconds);
    bool IgnoresOneWayPlatforms() const { return _oneWayOffUntil > Now(); }
    bool IgnoresMovingPlatforms() const { return _movingOffUntil > Now(); }
    void LeaveMovingPlatform();

    void Teleport(qe::Vec2 position);
    void ResetParameters() { Parameters = _defaultParameters; }

    // One move of dt seconds. A character calls it in its frame order; a bare controller steps itself.
    void Step(float dt);

    // The box, from the RectCollider on the object (1 x 1 without one).
    qe::Vec2 Size() const;
    void SetSize(qe::Vec2 size);
    qe::Vec2 BoxCenter() const;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct GroundHit {
        qe::RayHit hit;
        float top = 0;
    };

    double Now() const;
    // The world's physics, looked up once: the controller casts a dozen rays every frame.
    qe::PhysicsSystem& Physics() const;
    qe::LayerSet SolidMask() const;
    qe::LayerSet GroundMask() const;
    void CarryWithPlatform(qe::Vec2& position);
    float MoveHorizontally(qe::Vec2 center, qe::Vec2 half, float dx);
    float MoveDown(qe::Vec2 center, qe::Vec2 half, float dx, float dy);
    float MoveUp(qe::Vec2 center, qe::Vec2 half, float dy);
    void ProbeSides(qe::Vec2 center, qe::Vec2 half);
    std::optional<GroundHit> CastGround(qe::Vec2 center, qe::Vec2 half, float reachDown, float reachUp) const;
    bool AcceptGround(const qe::RayHit& hit, float feet, float reachUp) const;
    void StandOn(const qe::RayHit& hit);
    float PlatformRise(const qe::SceneObject& object) const;

    qe::Vec2 _speed{};
    bool _gravityOn = true;
    bool _collisionsOn = true;
    double _oneWayOffUntil = -1;
    double _movingOffUntil = -1;
    bool _selfStepping = true;
    qe::Ref<qe::SceneObject> _standingOn;
    qe::Ref<PathMovement> _platform;
    int _standingLayer = -1;
    qe::RectCollider* _box = nullptr;
    mutable qe::PhysicsSystem* _physics = nullptr;
    PlatformControllerSettings _defaultParameters;
};

}  // namespace kit
