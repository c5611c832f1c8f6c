#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Singleton.h"

// A decorative coin: it bursts into effectCoins (from the "Particles" pool) when the hero touches it and
// adds no gold by itself.
class CoinManagers final : public qe::Component, public qe::SceneSingleton<CoinManagers> {
public:
    std::string effectCoins = "Effects/CoinSparkle";

    void OnCreate() override { Claim(this); }
    void OnStart() override;
    void OnSensorEnter(qe::Collider& other) override;
};
