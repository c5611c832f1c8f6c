#pragma once
#include <string>

#include "engine/Component.h"

// A shield lying in the level: touching it makes the hero untouchable (and flicker) for its touch
// damage's invincibility time, through a hit of 0 damage. It goes once taken.
class ShieldItem final : public qe::Component {
public:
    static inline bool isCollectShield = false;
    float shieldSeconds = 10;
    std::string effect = "Effects/CoinSparkle";  // on the "Particles" pool where it was taken

    void OnCreate() override;
    void OnSensorEnter(qe::Collider& other) override;

private:
    void Vanish();
    bool _taken = false;
};
