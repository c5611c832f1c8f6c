#include "enemies/FrogJump.h"

#include "bosses/AIBossFrog.h"
#include "engine/Pools.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/PlatformController.h"

void FrogJump::Begin() {
    if (isFrogChild) StartRoutine(Cycle());
}

qe::Routine FrogJump::Cycle() {
    auto* controller = Owner().Get<kit::PlatformController>();
    while (!isDead) {
        co_await qe::Wait(2);
        if (isDead) break;
        // The brood goes with the frog boss that sprayed it; where there is no frog boss, a frog hops on
        // until it is beaten.
        if (const AIBossFrog* boss = AIBossFrog::Instance(); boss && boss->isDead) {
            Vanish();
            co_return;
        }
        Play(animSet.Run, false);
        if (controller) controller->SetSpeed({-15 * ScaleX(), 20});
        _airborne = true;
        co_await qe::Wait(0.6f);
        Play(animSet.Idle);
    }
}

void FrogJump::Vanish() {
    if (!DeathEffect.empty()) qe::Pools::Spawn("Bullet", DeathEffect, GetTransform().Position());
    if (auto* controller = Owner().Get<kit::PlatformController>()) controller->SetSpeed({0, 0});
    Owner().Destroy();
}

void FrogJump::BounceBack() {
    GetTransform().scale.x = -GetTransform().scale.x;
    const float r = qe::Random::Range(velocityWall.x, velocityWall.y);
    if (auto* controller = Owner().Get<kit::PlatformController>()) controller->SetSpeed({-r * ScaleX(), r});
}

// A wall ends a hop the same way the level's edge does, so a frog never stays pressed against one.
void FrogJump::OnUpdate() {
    auto* controller = Owner().Get<kit::PlatformController>();
    if (!controller || isDead) return;
    const auto& s = controller->State;
    if (s.Grounded && controller->Speed().y <= 0) {
        _airborne = false;
        controller->SetHorizontalSpeed(0);
    }
    if (_airborne && ((s.collidingLeft && ScaleX() > 0) || (s.collidingRight && ScaleX() < 0))) BounceBack();
}

void FrogJump::OnSensorEnter(qe::Collider& other) {
    if (other.Owner().HasTag("LevelBounds")) BounceBack();
}
