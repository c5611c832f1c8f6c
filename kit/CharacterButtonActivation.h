#pragma once
#include <vector>

#include "engine/Ref.h"
#include "kit/CharacterAbility.h"

namespace kit {

class ButtonActivated;

// Knows the button zones the character stands in, so that the jump button acts there instead of jumping.
class CharacterButtonActivation : public CharacterAbility {
public:
    bool InActivationZone() const;
    ButtonActivated* CurrentZone() const;

    void OnTriggerEnter(qe::Collider& other) override;
    void OnTriggerExit(qe::Collider& other) override;
    void OnDisable() override { _zones.clear(); }

private:
    std::vector<qe::Ref<ButtonActivated>> _zones;
};

}  // namespace kit
