#pragma once
#include "engine/Singleton.h"
#include "player/ConsumableButton.h"

// The potion: heals 30 % of the maximum; at full health nothing is spent.
class ButtonPotion final : public ConsumableButton, public qe::SceneSingleton<ButtonPotion> {
public:
    void OnClick() override;
    // Grants one use without spending stock (the free-reward dialog).
    void HandlePlayer();
    int& Stock() const override;

    void OnCreate() override { Claim(this); }
};
