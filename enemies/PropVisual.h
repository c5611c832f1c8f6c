#pragma once
#include "engine/render/WorldVisual.h"

// Small drawn props of the enemy folder: a breakable clay pot, a wall torch and its flame.
class PropVisual final : public qe::WorldVisual {
public:
    enum class Kind { Pot, Torch, Flame };
    Kind kind = Kind::Pot;

    PropVisual() { drawOrder = 18; }
    void Draw(const qe::WorldDrawContext& context) override;
};
