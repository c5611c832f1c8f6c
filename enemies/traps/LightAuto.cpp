/*
 * Switches a separate glow object in an endless routine and keeps the state in `_lit`, even
 * without a glow.
 */
#include "enemies/traps/LightAuto.h"

#include "engine/SceneObject.h"

void LightAuto::OnStart() { StartRoutine(Cycle()); }

void LightAuto::Set(bool on) {
    _lit = on;
    if (qe::SceneObject* glow = light.Get()) glow->SetLive(on);
}

qe::Routine LightAuto::Cycle() {
    while (true) {
        Set(true);
        co_await qe::Wait(2);
        Set(false);
        co_await qe::Wait(2);
    }
}
