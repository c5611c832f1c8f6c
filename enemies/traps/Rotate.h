#pragma once
#include "engine/Component.h"

// Turns its object about the vertical axis at 100° a second (a spinning sign, a turning coin).
class Rotate final : public qe::Component {
public:
    float degreesPerSecond = 100;

    void OnUpdate() override;
};
