#pragma once
#include "engine/Component.h"

// On the tutorial heroes: they never drop below 5 health; at 5 or less they are back at 10.
class CharacterHealthTutorials final : public qe::Component {
public:
    void OnUpdate() override;
};
