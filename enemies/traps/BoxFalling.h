#pragma once
#include "engine/Component.h"

// A crate that starts sinking slowly `timeDelay` s after the level starts.
class BoxFalling final : public qe::Component {
public:
    float timeDelay = 1;

    void OnStart() override;
    void Fall();
};
