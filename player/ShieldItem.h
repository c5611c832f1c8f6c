#pragma once
#include "engine/Component.h"

// A shield lying in the level: touching it makes the hero untouchable (and flicker) for its touch
// damage's invincibility time, through a hit of 0 damage. It goes once taken.
class ShieldItem final : public qe::Component {
public:
    static inline bool isCollectShield = false;
    float shieldSeconds = 10;

    void OnCreate() override;
    void OnSensorEnter(qe::Collider& other) override;

private:
    void Vanish();
    bool _taken = false;
};
