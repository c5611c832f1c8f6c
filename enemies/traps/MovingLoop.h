#pragma once
#include "engine/Component.h"

// Bobs its object up to `valueY` (local) and back every 0.7 s, forever: arrows, floating signs.
class MovingLoop final : public qe::Component {
public:
    float valueY = 0.3f;

    void OnStart() override;
};
