/*
 * Loops between swinging and walking until the enemy dies. Each pass either plays out a one-second
 * attack, with the hit box on from 0.25 to 0.5 seconds, or walks for half a second and looks
 * again.
 */
#include "enemies/CharacterHandleWeaponMonster.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"

void CharacterHandleWeaponMonster::Begin() { StartRoutine(Cycle()); }

void CharacterHandleWeaponMonster::SetHitBox(bool on) {
    if (qe::SceneObject* box = meleeAttack.Get()) box->SetLive(on);
}

qe::Routine CharacterHandleWeaponMonster::Cycle() {
    while (!isDead) {
        // With dirRaycast at -1, a positive x scale looks left and a mirrored one looks right.
        if (DistanceToHero() <= 30 &&
            SeesHero(offsetRaycast, ScaleX() * static_cast<float>(dirRaycast), ViewDistance)) {
            Play(qe::Random::Range(0, 2) == 0 ? animSet.Attack2 : animSet.Attack, false);
            SetMovementSpeed(0);
            // The swing's first half is the wind-up the player reads; the club hurts in its second half.
            co_await qe::Wait(0.25f);
            SetHitBox(true);
            co_await qe::Wait(0.25f);
            SetHitBox(false);
            co_await qe::Wait(0.5f);
            continue;
        }
        Play(nameAnimRun);
        SetMovementSpeed(2);
        SetHitBox(false);
        co_await qe::Wait(0.5f);
    }
}
