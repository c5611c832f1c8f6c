/*
 * Runs the attack cycle of a flyer: wait for the hero to come in range, raise the shared flag,
 * shoot, hover, then fly on. `_mine` records that this shooter raised the flag, so one that is not
 * attacking leaves it alone.
 */
#include "enemies/EnemyFlyShoot.h"
#include "enemies/CameraVisible.h"

#include "enemies/EnemyFly.h"
#include "enemies/EnemyShots.h"
#include "engine/SceneObject.h"

void EnemyFlyShoot::Begin() { StartRoutine(Cycle()); }

// A shooter put to sleep or beaten mid-attack must not leave every other flyer hovering for good.
void EnemyFlyShoot::OnDisable() {
    if (_mine) isAttacking = false;
    _mine = false;
}

void EnemyFlyShoot::Dead() {
    if (_mine) isAttacking = false;
    _mine = false;
    EnemyBase::Dead();
}

void EnemyFlyShoot::SetFlyerSpeed(float value) {
    if (auto* fly = Owner().Get<EnemyFly>()) fly->speed = value;
}

qe::Routine EnemyFlyShoot::Cycle() {
    while (!isDead) {
        const qe::SceneObject* hero = FindHero(GetWorld(), player);
        if (Enabled() && hero && DistanceToHero() <= DistanceAttack) {
            Play(animSet.Attack, false);
            isAttacking = _mine = true;
            SetFlyerSpeed(0);
            const qe::SceneObject* at = positionBullet.Get();
            const qe::Vec3 from = at ? at->GetTransform().Position() : GetTransform().Position();
            // Normalised, so the shot flies at 7 whatever the distance.
            const qe::Vec2 aim = (hero->GetTransform().Position() + qe::Vec3{0, 0.8f, 0} - from).XY().Normalized();
            EnemyShots::Fire(Owner(), bullet, from, aim * 7.0f);
            co_await qe::Wait(1.667f);
            // Death during the wait must not set the flyer moving again.
            if (isDead) break;
            SetFlyerSpeed(Speed);
            isAttacking = _mine = false;
            Play("Fly");
            co_await qe::Wait(1.5f);
        }
        // After a shot the pauses add up to 1.667 + 1.5 + 0.2, about 3.4 s before the next.
        co_await qe::Wait(0.2f);
    }
    if (_mine) isAttacking = false;
    _mine = false;
}
