#pragma once
#include "kit/PickableItem.h"
#include "player/TypeItem.h"

// A gold coin (or a knife) lying in the level.
class Coin : public kit::PickableItem {
public:
    static inline float Speed = 15;  // magnet pull, shared by every coin

    int PointsToAdd = 10;
    TypeItem typeItem = TypeItem::Coin;

protected:
    void Pick(qe::SceneObject& picker) override;
};
