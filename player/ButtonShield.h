#pragma once
#include "engine/Singleton.h"
#include "player/ConsumableButton.h"

// The shield: 10 s in which no hit lands.
class ButtonShield final : public ConsumableButton, public qe::SceneSingleton<ButtonShield> {
public:
    void OnClick() override;
    // Grants one use without spending stock (the free-reward dialog).
    void HandlePlayer();
    int& Stock() const override;

    void OnCreate() override { Claim(this); }

protected:
    void OnCooldownEnd() override;
};
