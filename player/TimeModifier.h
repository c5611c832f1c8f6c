#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

// The slow-motion pickup: the game runs at TimeSpeed for Duration real seconds, with the HUD's time splash.
class TimeModifier final : public qe::Component {
public:
    float TimeSpeed = 0.5f;
    float Duration = 1;
    std::string Effect = "Effects/CoinSparkle";

    void OnSensorEnter(qe::Collider& other) override;

private:
    qe::Routine Slow(float wait);
    bool _running = false;
};
