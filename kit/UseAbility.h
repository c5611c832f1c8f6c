#pragma once
#include <vector>

#include "engine/Ref.h"
#include "kit/Ability.h"

namespace kit {

class UseZone;

// Knows the button zones the character stands in, so that the jump button acts there instead of jumping.
class UseAbility : public Ability {
public:
    bool InActivationZone() const;
    UseZone* CurrentZone() const;

    void OnSensorEnter(qe::Collider& other) override;
    void OnSensorExit(qe::Collider& other) override;
    void OnDisable() override { _zones.clear(); }

private:
    std::vector<qe::Ref<UseZone>> _zones;
};

}  // namespace kit
