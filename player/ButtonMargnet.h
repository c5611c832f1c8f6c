#pragma once
#include "engine/Singleton.h"
#include "player/ConsumableButton.h"

// The magnet: 10 s in which coins and sword tokens fly to the hero; not while one is already on.
class ButtonMargnet final : public ConsumableButton, public qe::SceneSingleton<ButtonMargnet> {
public:
    void OnClick() override;
    // Grants one use without spending stock (the free-reward dialog).
    void HandlePlayer();
    int& Stock() const override;

    // No magnet is on when a level starts.
    void OnCreate() override;

protected:
    void OnCooldownEnd() override;
    bool Cooling() const override;
};
