#pragma once
#include <string>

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
    bool Broken() const { return _broken; }

private:
    void Break();
    bool _broken = false;
};
