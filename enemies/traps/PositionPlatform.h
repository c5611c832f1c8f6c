#pragma once
#include "engine/Component.h"

// Pushes its platform back in depth (z 5), behind the characters.
class PositionPlatform final : public qe::Component {
public:
    void OnStart() override;
};
