#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// Mends a rough spot for a big walker: while the hero stands in its trigger the walker's box takes its
// narrow size, and when the hero's fix collider leaves, the walker may not rise faster than 10.
class FixVelocityMonster final : public qe::Component {
public:
    qe::Vec2 fixedSize{1.45918f, 0.9890684f};
    float maxVertical = 10;

    void OnSensorStay(qe::Collider& other) override;
    void OnSensorExit(qe::Collider& other) override;
};
