#pragma once
#include <string>

#include "enemies/traps/SwingStrike.h"
#include "kit/BonusBlock.h"

// A breakable crate: struck from below or by a sword until its hits are used, it bursts and leaves a
// sword or a coin (even odds).
class BoxBreak final : public kit::BonusBlock {
public:
    std::string breakEffect = "Enemies/Burst";
    std::string breakBoxFX;
    bool isSpawnItem = true;
    std::string swordItem = "Items/SwordItem";
    std::string coinItem = "Enemies/Coin";

    void OnCreate() override;
    void OnSensorEnter(qe::Collider& other) override;
    void OnSensorStay(qe::Collider& other) override;
    void OnSensorExit(qe::Collider& other) override;
    bool Broken() const { return _broken; }

private:
    void Break();
    bool _broken = false;
    SwingStrike _swing;
};
