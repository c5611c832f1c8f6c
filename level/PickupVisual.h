#pragma once
#include "engine/render/WorldVisual.h"

// A coin that turns and bobs, or a star that pulses.
class PickupVisual final : public qe::WorldVisual {
public:
    enum class Kind { Coin, Star };
    Kind kind = Kind::Coin;

    PickupVisual() { drawOrder = 20; }
    void Draw(const qe::WorldDrawContext& context) override;

private:
    void DrawCoin(qe::DrawList& list, qe::Vec2 at, float t) const;
    void DrawStar(qe::DrawList& list, qe::Vec2 at, float t) const;
};
