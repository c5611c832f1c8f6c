/*
 * Checks each update whether the hero is in sight ahead, and switches tongue and animation
 * together.
 */
#include "enemies/FrogAttack.h"

#include "engine/SceneObject.h"

void FrogAttack::OnUpdate() {
    if (isDead || DistanceToHero() > 20) return;
    // Scale 1 looks left, so the sight ray then points to -1.
    const float dir = ScaleX() != 1 ? 1.0f : -1.0f;
    const bool sees = SeesHero(MoveOnSightRayOffset, dir, ViewDistance);
    if (qe::SceneObject* tongue = Tongue.Get()) tongue->SetLive(sees);
    Play(sees ? animSet.Attack : animSet.Idle);
}
