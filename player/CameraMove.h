#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"

// Drifts a menu object with the pointer for a little parallax.
class CameraMove final : public qe::Component {
public:
    qe::Vec3 startPos{};

    void OnStart() override { startPos = GetTransform().Position(); }
    void OnUpdate() override;
};
