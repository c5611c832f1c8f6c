#pragma once
#include "engine/Component.h"

// Something hanging (a chandelier, a shelf) that comes down `delayFalling` s after the level starts.
class FurnitureFalling final : public qe::Component {
public:
    float delayFalling = 2;

    void OnStart() override;
    void Fall();
};
