#pragma once
#include <string>

#include "kit/Health.h"

// A breakable thing (a pot, a crate) that leaves a coin where it broke.
class CoinCollectByMonster final : public kit::Health {
public:
    std::string coins = "Enemies/Coin";

    void Kill() override;
};
