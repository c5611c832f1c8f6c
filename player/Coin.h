#pragma once
#include "engine/Math.h"
#include "engine/Ref.h"
#include "kit/PickableItem.h"
#include "player/TypeItem.h"

namespace qe {
class SceneObject;
}

// A gold coin (or a knife) lying in the level; while a magnet is on it flies to the hero from 10 units.
class Coin : public kit::PickableItem {
public:
    static inline float Speed = 15;  // magnet pull, shared by every coin
    static constexpr float kPullRange = 10;

    int PointsToAdd = 10;
    TypeItem typeItem = TypeItem::Coin;
    qe::Ref<qe::SceneObject> Player;

    void SetForce(qe::Vec2 force);
    void SetAnim();

    void OnStart() override;
    void OnUpdate() override;

protected:
    void Pick(qe::SceneObject& picker) override;
};
