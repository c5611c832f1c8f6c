#pragma once
#include "engine/Component.h"

// On-screen move button of the stand-alone controller: while held it moves the player by `direct` every
// physics step.
class MoveUI final : public qe::Component {
public:
    float direct = 1;
    bool mHover = false;

    void OnPress() { mHover = true; }
    void OnRelease() { mHover = false; }
    void OnStart() override;
    void OnFixedStep() override;
};
