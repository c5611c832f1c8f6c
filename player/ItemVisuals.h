#pragma once
#include "engine/render/WorldVisual.h"

// How the pickups of the hero's kit look in the level, each with its own shape, bob and glow: a knife,
// a sword token, a magnet, a shield, a hand piece, the fly wings and the slow-motion hourglass.
class ItemVisual final : public qe::WorldVisual {
public:
    enum class Kind { Knife, Sword, Magnet, Shield, HandRed, HandBlue, Fly, Time };
    Kind kind = Kind::Knife;

    ItemVisual() { drawOrder = 20; }
    void Draw(const qe::WorldDrawContext& context) override;
};

// What hangs around the hero while a consumable works: the shield's bubble, the magnet's pulsing rings,
// and the short rising sparkle of a heal. Shield and magnet stay until they are returned to the pool.
class AuraVisual final : public qe::WorldVisual {
public:
    enum class Kind { Shield, Magnet, Heal };
    Kind kind = Kind::Shield;
    float lifetime = 0.8f;  // heal only

    AuraVisual() { drawOrder = 30; }
    void OnEnable() override { _age = 0; }
    void OnUpdate() override;
    void Draw(const qe::WorldDrawContext& context) override;

private:
    float _age = 0;
};
