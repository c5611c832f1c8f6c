#pragma once
#include "engine/physics/LayerSet.h"
#include "kit/Ability.h"
#include "kit/KitLayers.h"

namespace kit {

class RunAbility;

// Walks an AI character back and forth: it keeps going its way and turns round at a wall, and at a ledge
// when `avoidFalling` is on. Its object's horizontal scale shows the way it goes (art drawn facing left
// has scale 1 walking left); feeding the run ability is all it does, so a speed of 0 stands it still.
class Patrol : public Ability {
public:
    bool avoidFalling = true;
    float ledgeProbe = 0.6f;  // how far below the front foot ground must be
    qe::LayerSet groundMask = Layers::Ground;
    bool artFacesLeft = true;
    bool startsLeft = true;

    void Initialization() override;
    void BeforeStep() override;
    void Turn();
    // -1 walking left, 1 walking right.
    float Direction() const { return _direction; }
    void SetDirection(float direction);

private:
    bool LedgeAhead() const;

    RunAbility* _run = nullptr;
    float _direction = -1;
    bool _initialized = false;
};

}  // namespace kit
