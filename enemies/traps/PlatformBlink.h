#pragma once
#include "engine/Component.h"

// A platform sprite that blinks: a second shown, then six quick flickers to half-seen, then hidden; the
// platform itself stays solid throughout (it only warns).
class PlatformBlink final : public qe::Component {
public:
    void OnStart() override;
    float Alpha() const { return _alpha; }

private:
    qe::Routine CycleA();
    qe::Routine CycleB();
    void SetAlpha(float bytes);
    float _alpha = 1;
};
