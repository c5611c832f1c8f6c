#pragma once
#include "kit/Ability.h"

namespace kit {

// Keeps the character inside the level's left and right bounds and kills it when it falls below them.
class BoundsKeeper : public Ability {
public:
    float fallMargin = 2;  // how far below the bottom the character may fall before it dies

    void AfterStep() override;
};

}  // namespace kit
