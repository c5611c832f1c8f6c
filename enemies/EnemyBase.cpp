/*
 * Gives enemy kinds their start-up, hero sensing, movement and death. OnStart gathers the hero and
 * the run ability, subscribes Dead to the health component and hands over to Begin, where a
 * subclass can start its routine. Dead ends those routines, and SetDisable switches the object off
 * later.
 */
#include "enemies/EnemyBase.h"

#include <limits>

#include "enemies/CameraVisible.h"
#include "enemies/EnemyModel.h"
#include "enemies/HealthCustom.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "kit/PlatformController.h"
#include "kit/RunAbility.h"

void EnemyBase::OnStart() {
    FindHero(GetWorld(), player);
    _run = Owner().Get<kit::RunAbility>();
    if (auto* health = Owner().Get<HealthCustom>()) health->onDead.Add(this, &EnemyBase::Dead);
    // Runs last, so a subclass finds _run and the death hook already set up.
    Begin();
}

// The hero is spawned after the level's objects start, so it is looked up until it is there.
float EnemyBase::DistanceToHero() {
    const qe::SceneObject* hero = FindHero(GetWorld(), player);
    if (!hero) return std::numeric_limits<float>::max();
    return (hero->GetTransform().Position() - GetTransform().Position()).Length();
}

// Casts a horizontal ray; only the sign of direction counts, and 0 looks right.
bool EnemyBase::SeesHero(qe::Vec3 offset, float direction, float length) const {
    const qe::Vec3 from = GetTransform().Position() + offset;
    return qe::Physics::CastRay(from.XY(), {direction < 0 ? -1.0f : 1.0f, 0}, length, MoveOnSightLayer).has_value();
}

void EnemyBase::SetMovementSpeed(float speed) {
    if (_run) _run->walkSpeed = speed;
}

float EnemyBase::ScaleX() const { return GetTransform().scale.x; }

void EnemyBase::Play(const std::string& animation, bool loop) {
    if (isDead)
        EnemyModel::PlayDeath(Owner(), animSet.Death);
    else
        EnemyModel::Play(Owner(), animation, loop);
}

void EnemyBase::Dead() {
    // A second death report must not restart the pose or schedule another switch-off.
    if (isDead) return;
    isDead = true;
    // Keeps an attack cycle that is waiting mid-swing from resuming on a dead enemy.
    StopAllRoutines();
    EnemyModel::PlayDeath(Owner(), animSet.Death);
    SetMovementSpeed(0);
    // A walker stops where it stands instead of dropping through the floor without its box.
    if (auto* controller = Owner().Get<kit::PlatformController>()) controller->SetEnabled(false);
    for (auto* collider : Owner().AllBelow<qe::Collider>()) collider->SetEnabled(false);
    Schedule(&EnemyBase::SetDisable, disableDelay);
}

void EnemyBase::SetDisable() { Owner().SetLive(false); }
