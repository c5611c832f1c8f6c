#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "kit/Checkpoint.h"

namespace qe {
class World;
}

// A checkpoint flag: passing it makes it the level's current checkpoint (where a revive puts the hero),
// plays its sound and raises the flag once per run. With the remote "CheckPointAds" at 1 an interstitial
// runs first, behind the ads-loading overlay.
class CheckPointPlus : public kit::Checkpoint {
public:
    std::string checkpointFX = "Checkpoint";
    bool isNormal = true;
    bool isTutArena = false;
    int id = 0;

    // A flag placed by the player (the HUD's flag button) at a point of the level.
    static CheckPointPlus& Place(qe::World& world, qe::Vec2 at);

    void OnSensorEnter(qe::Collider& other) override;
    // Zeroes the primary movement (a popup opened under a held arrow).
    void HandlePopup();
    // Played, or skipped, once: the flag goes up and stops reacting.
    void FlagAction();
    bool Raised() const { return _raised; }

private:
    qe::Routine WithInterstitial();
    bool _raised = false;
    bool _started = false;
};
