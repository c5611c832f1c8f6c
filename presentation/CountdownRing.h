#pragma once
#include "engine/ui/UiGraphic.h"

// A round timer: the part of a disc still left (`fraction`, 1 full, 0 gone), swept clockwise from the top.
// Under a smaller disc it reads as a rim that drains.
class CountdownRing final : public qe::UiGraphic {
public:
    CountdownRing() { takesPointer = false; }

    float fraction = 1;

    void DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) override;
    void HashLook(qe::UiLook& look) const override;
};
