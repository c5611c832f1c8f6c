/*
 * Switches the beam object on and off in an endless routine, each phase with its own length.
 */
#include "enemies/traps/Lazer.h"

#include "engine/SceneObject.h"

void Lazer::OnStart() { StartRoutine(Cycle()); }

bool Lazer::BeamOn() const {
    const qe::SceneObject* beam = laze.Get();
    return beam && beam->IsLive();
}

qe::Routine Lazer::Cycle() {
    while (true) {
        // Looked up anew after every wait, as the beam may be gone by then.
        if (qe::SceneObject* beam = laze.Get()) beam->SetLive(true);
        co_await qe::Wait(onSeconds);
        if (qe::SceneObject* beam = laze.Get()) beam->SetLive(false);
        co_await qe::Wait(offSeconds);
    }
}
