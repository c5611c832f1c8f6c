#pragma once
#include "engine/Component.h"

// On a thrown knife: each time it leaves the pool its touch damage becomes the hero's attack.
class BulletDamagePlayer final : public qe::Component {
public:
    void OnEnable() override;
};
