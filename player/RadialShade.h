#pragma once
#include "engine/ui/UiGraphic.h"

// The cooldown shade of a round button: a dark sweep over the part of the wait still to run, starting
// straight up and shrinking clockwise as fillFraction goes from 1 to 0.
class RadialShade final : public qe::UiGraphic {
public:
    float fillFraction = 1;

    RadialShade() { takesPointer = false; }
    void DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) override;
    void HashLook(qe::UiLook& look) const override;
};
