#pragma once
#include "engine/Component.h"

// On-screen button of the stand-alone controller: a press (not the release) throws.
class ShotUI final : public qe::Component {
public:
    void OnPress();
    void OnStart() override;
};
