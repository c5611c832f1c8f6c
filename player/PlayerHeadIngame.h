#pragma once
#include <string>

#include "engine/Component.h"

// The hero's portrait on the HUD: "Head" + the hero id (hero 1 in debug and on the first play).
class PlayerHeadIngame final : public qe::Component {
public:
    std::string spriteName;
    int heroId = 1;

    static int ShownHero();
    void OnStart() override;
};
