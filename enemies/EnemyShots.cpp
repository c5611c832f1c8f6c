/*
 * Takes a projectile from the "Bullet" pool, gives it the velocity and its shooter's current
 * damage, and returns null if none could be spawned.
 */
#include "enemies/EnemyShots.h"

#include "enemies/MonsterData.h"
#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/physics/Body.h"
#include "kit/DamageOnTouch.h"

namespace EnemyShots {

qe::SceneObject* Fire(qe::SceneObject& shooter, std::string_view bullet, qe::Vec3 from, qe::Vec2 velocity,
                      float rotationDegrees) {
    qe::SceneObject* shot = qe::Pools::Spawn("Bullet", bullet, from, rotationDegrees);
    if (!shot) return nullptr;
    if (auto* body = shot->Get<qe::Body>()) body->SetVelocity(velocity);
    // A shooter without MonsterData leaves the shot's damage as it was. Before the stats are
    // scaled, CurrentDamage gives the plain AttackBase.
    if (auto* touch = shot->Get<kit::DamageOnTouch>())
        if (const auto* data = shooter.Get<MonsterData>())
            touch->DamageCaused = static_cast<float>(data->CurrentDamage());
    return shot;
}

}  // namespace EnemyShots
