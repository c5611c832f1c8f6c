/*
 * Moves the wall to the right by a small random step on each fixed step, while the game says the
 * player is moving.
 */
#include "enemies/traps/LazerGiant.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "level/GameManagerCustom.h"

void LazerGiant::OnFixedStep() {
    const GameManagerCustom* game = GameManagerCustom::Instance();
    if (!game || !game->isPlayerMoving) return;
    qe::Vec3 at = GetTransform().Position();
    // The step averages 0.085, and with no left step the wall does not give ground back.
    at.x += qe::Random::Range(0.05f, 0.12f);
    GetTransform().SetPosition(at);
}

qe::Routine LazerGiant::Blink() {
    while (true) {
        if (qe::SceneObject* beam = laze.Get()) beam->SetLive(true);
        co_await qe::Wait(0.5f);
        if (qe::SceneObject* beam = laze.Get()) beam->SetLive(false);
        co_await qe::Wait(0.5f);
    }
}
