/*
 * Moves a box by casting rays instead of using the solver. Step carries the box with the platform
 * under it, applies gravity and speed caps, moves sideways, then up or down from the new x, and
 * writes the position once at the end. A full step rebuilds State, whose wasGroundedLastFrame
 * decides how far MoveDown searches for ground. The ground found there is remembered in
 * _standingOn and _platform, and _platform feeds the carry of the next step.
 */
#include "kit/PlatformController.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RectCollider.h"
#include "kit/Character.h"
#include "kit/KitLayers.h"
#include "kit/PathMovement.h"

namespace kit {
namespace {
// Both counts must be at least 2, because the ray spacing divides by the count minus one.
constexpr int kHorizontalRays = 4;
constexpr int kVerticalRays = 4;
// How far a grounded box looks below its feet to stay stuck to a slope or a sinking platform.
constexpr float kGroundSnap = 0.06f;
// Rays start this far above the feet so that a platform rising into the box is still seen from above.
constexpr float kMaxPlatformRise = 0.25f;

// The angle between a surface and level ground: a normal.y of 1 gives 0 degrees, 0 gives 90 for a
// wall and -1 gives 180 for a ceiling. The clamp keeps a rounding error just past 1 from making
// acos return NaN.
float SlopeDegrees(qe::Vec2 normal) { return std::acos(std::clamp(normal.y, -1.0f, 1.0f)) * qe::kRad2Deg; }
}  // namespace

PlatformController::PlatformController()
    : platformMask(qe::LayerSet::Only(Layers::Platforms)),
      oneWayPlatformMask(qe::LayerSet::Only(Layers::OneWayPlatforms)),
      movingPlatformMask(qe::LayerSet::Only(Layers::MovingPlatforms)),
      movingOneWayPlatformMask(qe::LayerSet::Only(Layers::MovingOneWayPlatforms)) {}

qe::PhysicsSystem& PlatformController::Physics() const {
    if (!_physics) _physics = &qe::PhysicsSystem::Of(GetWorld());
    return *_physics;
}

void PlatformController::OnCreate() {
    _box = Owner().Get<qe::RectCollider>();
    if (!Owner().Get<qe::Body>()) Owner().Add<qe::Body>().SetKinematic(true);
    _defaultParameters = Parameters;
}

void PlatformController::OnStart() {
    // Taken again here so that settings changed between creation and start become the defaults
    // ResetParameters returns to.
    _defaultParameters = Parameters;
    _selfStepping = Owner().Get<Character>() == nullptr;
}

void PlatformController::OnUpdate() {
    if (_selfStepping) Step(qe::Time::Step());
}

void PlatformController::OnDisable() {
    _standingOn.Reset();
    _platform.Reset();
}

double PlatformController::Now() const { return GetWorld().Time().time; }

// _standingLayer is not cleared along with the reference, so it counts only while the reference
// still resolves.
int PlatformController::StandingOnLayer() const { return _standingOn ? _standingLayer : -1; }

void PlatformController::IgnoreOneWayPlatformsFor(float seconds) { _oneWayOffUntil = Now() + seconds; }

void PlatformController::IgnoreMovingPlatformsFor(float seconds) {
    _movingOffUntil = Now() + seconds;
    LeaveMovingPlatform();
}

void PlatformController::LeaveMovingPlatform() {
    _platform.Reset();
    State.onMovingPlatform = false;
}

void PlatformController::Teleport(qe::Vec2 position) {
    auto& t = GetTransform();
    const qe::Vec3 p = t.Position();
    t.SetPosition({position.x, position.y, p.z});
    // Without these resets the next Step would add the old platform's displacement to the new
    // position.
    _standingOn.Reset();
    _platform.Reset();
}

qe::Vec2 PlatformController::Size() const { return _box ? _box->Size() : qe::Vec2{1, 1}; }

void PlatformController::SetSize(qe::Vec2 size) {
    if (!_box) return;
    // Keep the feet where they are: the box shrinks and grows from the bottom.
    const qe::Vec2 old = _box->Size();
    _box->SetSize(size);
    // The offset moves by half the height change: going from 2 to 1 lowers the centre by 0.5, so
    // the bottom edge stays at the same height.
    _box->SetOffset(_box->Offset() + qe::Vec2{0, (size.y - old.y) * 0.5f});
}

qe::Vec2 PlatformController::BoxCenter() const {
    const qe::Vec2 p = GetTransform().Position().XY();
    return _box ? p + _box->Offset() : p;
}

qe::LayerSet PlatformController::SolidMask() const {
    return IgnoresMovingPlatforms() ? platformMask : platformMask | movingPlatformMask;
}

qe::LayerSet PlatformController::GroundMask() const {
    qe::LayerSet mask = SolidMask();
    if (!IgnoresOneWayPlatforms()) {
        mask = mask | oneWayPlatformMask;
        // A moving one-way platform belongs to both groups, so ignoring either one removes it.
        if (!IgnoresMovingPlatforms()) mask = mask | movingOneWayPlatformMask;
    }
    return mask;
}

void PlatformController::Step(float dt) {
    State.wasGroundedLastFrame = State.Grounded;
    const bool wasGrounded = State.Grounded;
    qe::Vec2 position = GetTransform().Position().XY();
    // This comes before the dt test so that a step of zero length still follows the platform.
    CarryWithPlatform(position);
    if (dt <= 0) {
        GetTransform().SetPosition({position.x, position.y, GetTransform().Position().z});
        // The other contacts stay as the last full step left them, but a landing must not be
        // reported twice.
        State.justGotGrounded = false;
        return;
    }
    if (_gravityOn) {
        const float factor = _speed.y < 0 ? Parameters.fallMultiplier : 1.0f;
        _speed.y += Parameters.Gravity * factor * dt;
    }
    _speed.x = std::clamp(_speed.x, -Parameters.MaxVelocity.x, Parameters.MaxVelocity.x);
    _speed.y = std::clamp(_speed.y, -Parameters.MaxVelocity.y, Parameters.MaxVelocity.y);

    const bool collisions = _collisionsOn;
    // The contacts start empty for this step. MoveDown reads wasGroundedLastFrame from here, so it
    // has to be set before the move.
    State = PlatformContacts{.wasGroundedLastFrame = wasGrounded};
    qe::Vec2 delta = _speed * dt;
    if (collisions) {
        const qe::Vec2 half = Size() * 0.5f;
        const qe::Vec2 offset = BoxCenter() - GetTransform().Position().XY();
        qe::Vec2 center = position + offset;
        delta.x = MoveHorizontally(center, half, delta.x);
        // The vertical casts start from the x already reached, so a box stopped by a wall does not
        // look for ground inside it.
        center.x += delta.x;
        // A delta of zero goes to MoveDown too, which keeps a resting box grounded.
        delta.y = delta.y > 0 ? MoveUp(center, half, delta.y) : MoveDown(center, half, delta.x, delta.y);
        if (delta.y > 0 || !State.Grounded) _standingOn.Reset();
    } else {
        _standingOn.Reset();
    }
    position += delta;
    if (!State.Grounded) _platform.Reset();
    State.onMovingPlatform = static_cast<bool>(_platform);
    State.justGotGrounded = State.Grounded && !wasGrounded;
    State.Falling = !State.Grounded && _speed.y < 0;
    GetTransform().SetPosition({position.x, position.y, GetTransform().Position().z});
}

void PlatformController::CarryWithPlatform(qe::Vec2& position) {
    PathMovement* platform = _platform.Get();
    if (!platform || !_collisionsOn || IgnoresMovingPlatforms()) return;
    position += platform->FrameDelta();
}

float PlatformController::MoveHorizontally(qe::Vec2 center, qe::Vec2 half, float dx) {
    // A box that hardly moves still needs its side contacts, so they are probed without a move.
    if (std::fabs(dx) < 1e-6f) {
        ProbeSides(center, half);
        return 0;
    }
    const float dir = dx > 0 ? 1.0f : -1.0f;
    const float reach = std::fabs(dx) + kSkin;
    qe::PhysicsSystem& physics = Physics();
    qe::QueryFilter filter = qe::QueryFilter::Layers(SolidMask());
    filter.oneWay = false;
    filter.ignore = &Owner();
    float allowed = std::fabs(dx);
    // The fan is inset by kSkin at both ends so that its rays do not graze the floor or ceiling
    // the box touches.
    const float bottom = center.y - half.y + kSkin;
    const float span = 2 * half.y - 2 * kSkin;
    for (int i = 0; i < kHorizontalRays; ++i) {
        const qe::Vec2 origin{center.x + dir * (half.x - kSkin), bottom + span * i / (kHorizontalRays - 1)};
        auto hit = physics.CastRay(origin, {dir, 0}, reach, filter);
        if (!hit) continue;
        // A walkable slope does not block: the ground pass lifts the box onto it as it goes.
        if (SlopeDegrees(hit->normal) <= Parameters.maximumSlopeAngle) continue;
        // The ray began kSkin inside the box, so that much comes off the distance: a hit at 0.07
        // leaves 0.05 of travel. The shortest result among the rays wins, and an overlap gives 0
        // rather than a push back.
        allowed = std::min(allowed, std::max(0.0f, hit->distance - kSkin));
        (dir > 0 ? State.collidingRight : State.collidingLeft) = true;
    }
    if (allowed < std::fabs(dx)) _speed.x = 0;
    return dir * allowed;
}

void PlatformController::ProbeSides(qe::Vec2 center, qe::Vec2 half) {
    qe::PhysicsSystem& physics = Physics();
    qe::QueryFilter filter = qe::QueryFilter::Layers(SolidMask());
    filter.oneWay = false;
    filter.ignore = &Owner();
    for (float dir : {-1.0f, 1.0f}) {
        // From kSkin inside the side, a ray of 2 * kSkin sees walls up to kSkin away, at
        // mid-height only.
        const qe::Vec2 origin{center.x + dir * (half.x - kSkin), center.y};
        if (physics.CastRay(origin, {dir, 0}, 2 * kSkin, filter))
            (dir > 0 ? State.collidingRight : State.collidingLeft) = true;
    }
}

float PlatformController::MoveUp(qe::Vec2 center, qe::Vec2 half, float dy) {
    qe::PhysicsSystem& physics = Physics();
    qe::QueryFilter filter = qe::QueryFilter::Layers(SolidMask());
    filter.oneWay = false;
    filter.ignore = &Owner();
    float allowed = dy;
    for (int i = 0; i < kVerticalRays; ++i) {
        const float x = center.x - half.x + kSkin + (2 * half.x - 2 * kSkin) * i / (kVerticalRays - 1);
        auto hit = physics.CastRay({x, center.y + half.y - kSkin}, {0, 1}, dy + kSkin, filter);
        if (hit && hit->distance - kSkin < allowed) {
            allowed = std::max(0.0f, hit->distance - kSkin);
            State.collidingAbove = true;
        }
    }
    if (State.collidingAbove) _speed.y = 0;
    return allowed;
}

float PlatformController::MoveDown(qe::Vec2 center, qe::Vec2 half, float dx, float dy) {
    // A grounded box looks further down so that it follows a slope or a sinking platform instead of
    // hopping off it, and a little up so that it walks up a slope it was pushed into.
    const float slope = std::tan(Parameters.maximumSlopeAngle * qe::kDeg2Rad) * std::fabs(dx);
    // With a 50 degree limit and a dx of 0.1 the slope term is about 0.119, so a grounded box
    // searches about 0.18 further down. An airborne box searches only its own fall and cannot be
    // pulled to ground it would not reach.
    const float reachDown = -dy + (State.wasGroundedLastFrame ? slope + kGroundSnap : 0.0f);
    const float reachUp = State.wasGroundedLastFrame ? slope + kSkin : kSkin;
    const auto ground = CastGround(center, half, reachDown, reachUp);
    const float feet = center.y - half.y;
    if (!ground) return dy;
    // Signed: a top at 0.95 under feet at 1.0 gives -0.05, and a top above the feet gives a lift.
    const float move = ground->top - feet;
    // Ground below the end of the fall is no landing for an airborne box; the small margin absorbs
    // rounding.
    if (move < dy - 1e-5f && !State.wasGroundedLastFrame) return dy;
    State.Grounded = State.collidingBelow = true;
    State.slopeAngle = SlopeDegrees(ground->hit.normal);
    State.onSlope = State.slopeAngle > 1;
    _speed.y = 0;
    StandOn(ground->hit);
    return move;
}

std::optional<PlatformController::GroundHit> PlatformController::CastGround(qe::Vec2 center, qe::Vec2 half,
                                                                            float reachDown, float reachUp) const {
    qe::PhysicsSystem& physics = Physics();
    qe::QueryFilter filter = qe::QueryFilter::Layers(GroundMask());
    filter.oneWay = !IgnoresOneWayPlatforms();
    filter.ignore = &Owner();
    const float feet = center.y - half.y;
    std::optional<GroundHit> best;
    for (int i = 0; i < kVerticalRays; ++i) {
        const float x = center.x - half.x + kSkin + (2 * half.x - 2 * kSkin) * i / (kVerticalRays - 1);
        const float lift = reachUp + kMaxPlatformRise + kSkin;
        auto hit = physics.CastRay({x, feet + lift}, {0, -1}, lift + reachDown, filter);
        if (!hit || !AcceptGround(*hit, feet, reachUp)) continue;
        // The highest accepted top wins, so a box across a step or slope rests on its upper part.
        if (!best || hit->point.y > best->top) best = GroundHit{*hit, hit->point.y};
    }
    return best;
}

bool PlatformController::AcceptGround(const qe::RayHit& hit, float feet, float reachUp) const {
    if (hit.normal.y <= 0.01f) return false;
    if (!hit.collider) return true;
    const int layer = hit.collider->Owner().Layer();
    const bool oneWay = oneWayPlatformMask.Contains(layer) || movingOneWayPlatformMask.Contains(layer) ||
                        hit.collider->IsOneWay() || hit.cellKind == qe::TileKind::OneWay;
    // A one-way top counts only if the feet were above it when the step began (or it rose into them).
    const float above = oneWay ? kSkin + PlatformRise(hit.collider->Owner()) : reachUp + kSkin;
    // A one-way platform that rose 0.1 this frame is accepted up to 0.12 above the feet, a still
    // one only up to 0.02. That keeps a box halfway through a still platform from snapping to its
    // top.
    return hit.point.y <= feet + above;
}

float PlatformController::PlatformRise(const qe::SceneObject& object) const {
    const PathMovement* mover = object.Get<PathMovement>();
    if (!mover) return 0;
    return std::max(0.0f, mover->FrameDelta().y);
}

void PlatformController::StandOn(const qe::RayHit& hit) {
    if (!hit.collider) return;
    qe::SceneObject& object = hit.collider->Owner();
    _standingOn = qe::Ref<qe::SceneObject>(&object);
    _standingLayer = object.Layer();
    PathMovement* mover = object.Get<PathMovement>();
    if (mover && !IgnoresMovingPlatforms())
        _platform = qe::Ref<PathMovement>(mover);
    else
        _platform.Reset();
}

}  // namespace kit
