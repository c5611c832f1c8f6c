/*
 * Drives a walking enemy with one routine that looks for the hero, winds up, strikes or shoots,
 * and recovers. The routine steers by setting the run ability's speed and playing animations, and
 * Dead ends it through `isDead`, which is tested again after the wind-up.
 */
#include "enemies/EnemyMeleeAttack.h"

#include <cmath>
#include <limits>

#include "core/DelegateManager.h"
#include "enemies/CameraVisible.h"
#include "enemies/EnemyModel.h"
#include "enemies/EnemyShots.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "kit/PlatformController.h"
#include "kit/RunAbility.h"

void EnemyMeleeAttack::OnCreate() { Instance = qe::Ref<EnemyMeleeAttack>(this); }

void EnemyMeleeAttack::OnStart() {
    FindHero(GetWorld(), player);
    _run = Owner().Get<kit::RunAbility>();
    StartRoutine(AttackAction());
}

// Paired with the removal in OnDisable, so a disabled enemy is not called.
void EnemyMeleeAttack::OnEnable() { DelegateManager::dlgEnemyDead.Add(this, &EnemyMeleeAttack::Dead); }
void EnemyMeleeAttack::OnDisable() { DelegateManager::dlgEnemyDead.Remove(this, &EnemyMeleeAttack::Dead); }

// The hero is spawned after the level's objects start, so it is looked up until it is there.
float EnemyMeleeAttack::DistanceToHero() {
    const qe::SceneObject* hero = FindHero(GetWorld(), player);
    // The huge distance exceeds the limit of 100 in AttackAction, which then just waits and asks
    // again.
    if (!hero) return std::numeric_limits<float>::max();
    return (hero->GetTransform().Position() - GetTransform().Position()).Length();
}

bool EnemyMeleeAttack::SeesHero() const {
    const qe::Vec3 from = GetTransform().Position() + offsetRaycast;
    // Mirroring the enemy turns its sight too: scale 1 times dirRaycast -1 looks left, scale -1
    // looks right.
    const float dir = GetTransform().scale.x * static_cast<float>(dirRaycast);
    return qe::Physics::CastRay(from.XY(), {dir < 0 ? -1.0f : 1.0f, 0}, ViewDistance, MoveOnSightLayer).has_value();
}

void EnemyMeleeAttack::SetMovementSpeed(float speed) {
    if (_run) _run->walkSpeed = speed;
}

float EnemyMeleeAttack::MovementSpeed() const { return _run ? _run->walkSpeed : 0; }

void EnemyMeleeAttack::PlayAlive(const std::string& animation, bool loop) {
    // A routine resuming after death cannot replace the death animation.
    if (isDead)
        EnemyModel::PlayDeath(Owner(), animSet.Death);
    else
        EnemyModel::Play(Owner(), animation, loop);
}

qe::Routine EnemyMeleeAttack::AttackAction() {
    co_await qe::Wait(0.5f);
    while (!isDead) {
        if (DistanceToHero() > 100) {
            co_await qe::Wait(0.5f);
            continue;
        }
        SetMovementSpeed(walkSpeed);
        if (!SeesHero()) {
            PlayAlive(animSet.Run);
            co_await qe::Wait(0.5f);
            continue;
        }
        PlayAlive(animSet.Idle);
        SetMovementSpeed(0);
        co_await qe::Wait(0.1f);
        PlayAlive(animSet.Attack, false);
        co_await qe::Wait(EnableDmg);
        // Death during the wind-up cancels the blow.
        if (isDead) break;
        if (monsterCurrent == TypeMonster::MonsterBullet) {
            Shoot();
            PlayAlive(animSet.Idle);
            SetMovementSpeed(0);
            co_await qe::Wait(0.5f);
            continue;
        }
        // The hit box is live for 0.1 s. With the default EnableDmg a strike takes 0.1 + 0.2 + 0.1
        // + 0.5 = 0.9 s.
        if (qe::SceneObject* w = weapon.Get()) w->SetLive(true);
        co_await qe::Wait(0.1f);
        if (qe::SceneObject* w = weapon.Get()) w->SetLive(false);
        PlayAlive(animSet.Idle);
        SetMovementSpeed(0);
        co_await qe::Wait(0.5f);
    }
}

void EnemyMeleeAttack::Shoot() {
    const qe::SceneObject* at = positionBullet.Get();
    const qe::Vec3 from = at ? at->GetTransform().Position() : GetTransform().Position() + offsetRaycast;
    // Scale 1 faces left, hence the minus: a Speed of (8, 0) gives a velocity of (-8, 0).
    const qe::Vec2 velocity{-GetTransform().scale.x * Speed.x, Speed.y};
    EnemyShots::Fire(Owner(), bullet, from, velocity, direction != 1 ? -180.0f : 0.0f);
}

void EnemyMeleeAttack::Dead(int /*id*/) {
    // A second call would schedule the removal again.
    if (isDead) return;
    isDead = true;
    EnemyModel::PlayDeath(Owner(), animSet.Death);
    Schedule(&EnemyMeleeAttack::SetDisable, 1.5f);
    SetMovementSpeed(0);
    if (auto* controller = Owner().Get<kit::PlatformController>()) controller->SetEnabled(false);
    if (auto* box = Owner().Get<qe::Collider>()) box->SetEnabled(false);
    // Ends a strike in progress at once instead of leaving the box live until the routine resumes.
    if (qe::SceneObject* w = weapon.Get()) w->SetLive(false);
}

void EnemyMeleeAttack::SetDisable() { Owner().SetLive(false); }

void EnemyMeleeAttack::Flip() { GetTransform().scale.x = -GetTransform().scale.x; }
