#pragma once
#include "engine/Component.h"

// A zone that switches the magnet off as soon as the hero enters it.
class MargnetTrigger final : public qe::Component {
public:
    void OnSensorEnter(qe::Collider& other) override;
};
