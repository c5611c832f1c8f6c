/*
 * Looks for the hero every round until death; seeing it stops the walk and fires a burst, and
 * losing it sets the worm walking again.
 */
#include "enemies/WormGun.h"

#include "enemies/EnemyShots.h"
#include "engine/SceneObject.h"

void WormGun::Begin() { StartRoutine(Cycle()); }

void WormGun::Shot() {
    const qe::SceneObject* at = positionBullet.Get();
    const qe::Vec3 from = at ? at->GetTransform().Position() : GetTransform().Position() + offsetRaycast;
    // With dirRaycast at -1, scale 1 shoots left and scale -1 shoots right, the same side the worm
    // looks to.
    const float dir = ScaleX() * static_cast<float>(dirRaycast) < 0 ? -1.0f : 1.0f;
    if (qe::SceneObject* shot = EnemyShots::Fire(Owner(), bullet, from, {dir * bulletSpeed, 0}))
        shot->GetTransform().scale.x *= ScaleX();
}

qe::Routine WormGun::Cycle() {
    while (!isDead) {
        if (DistanceToHero() <= 30 &&
            SeesHero(offsetRaycast, ScaleX() * static_cast<float>(dirRaycast), ViewDistance)) {
            Play(animSet.Attack);
            SetMovementSpeed(0);
            // Death is tested on both sides of the wait, as it can come between shots. Three shots
            // take 0.9 s, and with the rest below bursts start 1.4 s apart.
            for (int i = 0; i < numberBullet && !isDead; ++i) {
                co_await qe::Wait(0.3f);
                if (!isDead) Shot();
            }
        } else {
            Play(nameAnimRun);
            SetMovementSpeed(2);
        }
        co_await qe::Wait(0.5f);
    }
}
