/*
 * Two routines share one alpha. CycleA alternates a second shown with a second that starts at
 * alpha 0, and starts CycleB for the flicker. CycleB lasts 6 x 0.2 = 1.2 s and runs alongside, so
 * its last flicker falls after CycleA has already set 255 again.
 */
#include "enemies/traps/PlatformBlink.h"

#include "engine/Colored.h"
#include "engine/SceneObject.h"

void PlatformBlink::OnStart() { StartRoutine(CycleA()); }

// Takes alpha as 0 to 255, so 120 becomes about 0.47. The colour is set to white, which replaces
// any tint.
void PlatformBlink::SetAlpha(float bytes) {
    _alpha = bytes / 255.0f;
    for (auto& c : Owner().Components())
        if (auto* tint = dynamic_cast<qe::Colored*>(c.get())) tint->SetColor(qe::Color{1, 1, 1, _alpha});
}

qe::Routine PlatformBlink::CycleA() {
    while (true) {
        co_await qe::Wait(1);
        SetAlpha(255);
        co_await qe::Wait(1);
        StartRoutine(CycleB());
        SetAlpha(0);
    }
}

qe::Routine PlatformBlink::CycleB() {
    for (int i = 0; i < 6; ++i) {
        co_await qe::Wait(0.1f);
        SetAlpha(255);
        co_await qe::Wait(0.1f);
        SetAlpha(120);
    }
}
