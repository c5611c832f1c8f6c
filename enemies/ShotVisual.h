#pragma once
#include "engine/render/WorldVisual.h"

// An enemy projectile: a glowing orb with a trail, or a spinning acorn.
class ShotVisual final : public qe::WorldVisual {
public:
    enum class Kind { Orb, Acorn, Spike };
    Kind kind = Kind::Orb;

    ShotVisual() { drawOrder = 40; }
    void Draw(const qe::WorldDrawContext& context) override;
};
