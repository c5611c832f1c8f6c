/*
 * Runs one routine from Begin until death: when the hero is near it winds up, throws and rests,
 * and otherwise it looks again after a second.
 */
#include "enemies/Squirrel.h"

#include "enemies/EnemyShots.h"
#include "engine/SceneObject.h"
#include "kit/Health.h"

void Squirrel::Begin() { StartRoutine(Cycle()); }

qe::Routine Squirrel::Cycle() {
    const kit::Health* health = Owner().Get<kit::Health>();
    while (!isDead && (!health || health->CurrentHealth > 0)) {
        if (DistanceToHero() <= 15) {
            Play(animSet.Attack, false);
            co_await qe::Wait(1);
            // It may have died during the wind-up, and a dead squirrel must not throw.
            if (isDead || (health && health->CurrentHealth <= 0)) break;
            const qe::SceneObject* at = positionBullet.Get();
            const qe::Vec3 from = at ? at->GetTransform().Position() : GetTransform().Position() + qe::Vec3{0, 0.8f, 0};
            // The throw goes against the scale: at scale 1 it leaves at x -8, at -1 at x 8, and
            // upward at 10 either way.
            EnemyShots::Fire(Owner(), bullet, from, {-8 * ScaleX(), 10});
            co_await qe::Wait(0.5f);
            Play(idleList.size() > 1 ? idleList[1] : animSet.Idle);
        }
        co_await qe::Wait(1);
    }
}
