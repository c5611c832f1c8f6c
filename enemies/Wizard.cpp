/*
 * Loops from Begin until death: turn to the hero, cast if it is seen, turn again and rest for a
 * second.
 */
#include "enemies/Wizard.h"
#include "enemies/CameraVisible.h"

#include "enemies/EnemyShots.h"
#include "engine/SceneObject.h"

void Wizard::Begin() { StartRoutine(Cycle()); }

void Wizard::TurnToHero() {
    const qe::SceneObject* hero = FindHero(GetWorld(), player);
    if (!hero) return;
    // Equal x counts as the hero being on the left. The scale is overwritten, so a width other
    // than 1 is lost.
    GetTransform().scale.x = GetTransform().Position().x >= hero->GetTransform().Position().x ? -1.0f : 1.0f;
}

// Scale -1 turns it left, to a hero on its left: it looks and casts along its scale.
qe::Routine Wizard::Cycle() {
    while (!isDead) {
        TurnToHero();
        if (DistanceToHero() <= 30 && SeesHero(offsetRaycast, ScaleX(), ViewDistance)) {
            Play(animSet.Attack, false);
            co_await qe::Wait(0.9f);
            // The wizard does not turn during the cast, so the orb flies the way it faced when the
            // cast began, even if the hero has since run past.
            if (isDead) break;
            const qe::SceneObject* at = positionBullet.Get();
            const qe::Vec3 from = at ? at->GetTransform().Position() : GetTransform().Position() + offsetRaycast;
            if (qe::SceneObject* shot = EnemyShots::Fire(Owner(), bullet, from, {ScaleX() * bulletSpeed, 0}))
                shot->GetTransform().scale.x *= ScaleX();
            Play(animSet.Idle);
        }
        TurnToHero();
        co_await qe::Wait(1);
    }
}
