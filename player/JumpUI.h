#pragma once
#include "engine/Component.h"

// On-screen button of the stand-alone controller: a press (not the release) jumps.
class JumpUI final : public qe::Component {
public:
    void OnPress();
    void OnStart() override;
};
