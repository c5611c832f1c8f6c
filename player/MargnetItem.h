#pragma once
#include "kit/PickableItem.h"

// A magnet lying in the level. Picked while no magnet is on, it switches one on for 10 s; picked while
// one is on, it is banked into the magnet stock instead.
class MargnetItem : public kit::PickableItem {
public:
    static inline bool isHit = false;
    static constexpr float kSeconds = 10;
    float time = 0;

    void OnCreate() override { isHit = false; }
    void OnUpdate() override;

protected:
    void Pick(qe::SceneObject& picker) override;
};
