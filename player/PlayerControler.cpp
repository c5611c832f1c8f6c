/*
 * Moves, jumps and shoots from axis input and from calls by on-screen buttons. OnStart looks up
 * the animator and body that the other methods use. OnFixedStep tests for ground, and JumpPlayer
 * decides by that latest result; OnUpdate moves the player and runs down the delay that holds back
 * ShotBullet.
 */
#include "player/PlayerControler.h"

#include <cmath>

#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/InputQuery.h"
#include "engine/physics/Body.h"
#include "engine/physics/DiscCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "kit/Animator.h"

void PlayerControler::OnStart() {
    _animator = Owner().Get<kit::Animator>();
    if (!_animator) _animator = &Owner().Add<kit::Animator>();
    _animator->parameters.Register("Ground", kit::ParamKind::Bool);
    _animator->parameters.Register("Speed", kit::ParamKind::Float);
    _body = Owner().Get<qe::Body>();
    _shootcurent = 0;
}

void PlayerControler::OnUpdate() {
    qe::InputQuery* input = qe::InputQuery::Find(GetWorld());
    // Called with 0 as well, which brings the Speed parameter back to 0.
    UpdateMovementHandlerUI(input ? input->GetAxis(axisName) : 0.0f);
    if (_shootcurent > 0) _shootcurent -= qe::Time::Step();
}

void PlayerControler::OnFixedStep() {
    const qe::Vec2 at = GroundCheck ? GroundCheck->GetTransform().Position().XY() : GetTransform().Position().XY();
    qe::QueryFilter filter = qe::QueryFilter::Layers(TypeLayer);
    // Without this the player's own collider could count as ground.
    filter.ignore = &Owner();
    grounded = qe::PhysicsSystem::Of(GetWorld()).FindInCircle(at, groundedRadius, filter) != nullptr;
    if (_animator) _animator->parameters.SetBool("Ground", grounded);
}

void PlayerControler::UpdateMovementHandlerUI(float direct) {
    if (_animator) _animator->parameters.SetFloat("Speed", std::fabs(direct));
    // Movement follows the object's own right: at a rotation of 90 degrees a positive direct leads
    // straight up.
    const float radians = GetTransform().Rotation() * qe::kDeg2Rad;
    const qe::Vec3 right{std::cos(radians), std::sin(radians), 0};
    GetTransform().Translate(right * (direct * SpeedPlayer * qe::Time::Step()));
    // At 0 the scale keeps its sign, so the player still faces the last direction, which
    // SpawnBullet reads through Mirrored.
    if (direct == 0) return;
    qe::Vec3& scale = GetTransform().scale;
    scale.x = std::fabs(scale.x) * (direct < 0 ? -1.0f : 1.0f);
}

bool PlayerControler::Mirrored() const { return GetTransform().scale.x < 0; }

void PlayerControler::Impulse(float value) {
    if (_animator) _animator->parameters.SetBool("Ground", false);
    if (!_body) return;
    // Vertical speed is cleared first so that a jump is equally strong whether the player was
    // falling or rising.
    _body->SetVelocity({_body->Velocity().x, 0});
    _body->AddImpulse({0, value});
}

// A ground jump allows one more in the air; using that one clears the flag until the next ground
// jump.
void PlayerControler::JumpPlayer() {
    if (grounded) {
        Impulse(jump);
        isDoubleJump = true;
    } else if (isDoubleJump) {
        Impulse(doubleJump);
        isDoubleJump = false;
    }
}

void PlayerControler::AttackByKnife() {
    if (_animator) _animator->SetTrigger("Attack");
    // Child order matters: the blade is looked for at index 1.
    if (qe::Transform* blade = GetTransform().ChildAt(1))
        if (auto* edge = blade->Owner().Get<qe::DiscCollider>()) edge->SetEnabled(true);
}

void PlayerControler::ShotBullet() {
    // Calls are ignored until OnUpdate has counted the delay down to 0 or below.
    if (_shootcurent > 0) return;
    if (_animator) _animator->SetTrigger("Shot");
    SpawnBullet();
    _shootcurent = ShootRate;
}

void PlayerControler::SpawnBullet() {
    if (bullet.empty()) return;
    const qe::Vec3 p = GetTransform().Position();
    qe::SceneObject* shot = qe::Pools::Spawn("Bullet", bullet, {p.x + 0.2f, p.y - 0.3f, p.z});
    if (!shot) return;
    if (auto* body = shot->Get<qe::Body>()) body->SetVelocity({Mirrored() ? -speedBullet : speedBullet, 0});
}
