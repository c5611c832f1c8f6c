#pragma once
#include "engine/Singleton.h"
#include "kit/PickableItem.h"

// The fly pickup: from now until the level ends the hero may jump in the air as often as it likes.
class ItemPlayerFly : public kit::PickableItem, public qe::SceneSingleton<ItemPlayerFly> {
public:
    static inline bool isHit = false;

    void OnCreate() override {
        Claim(this);
        isHit = false;
    }
    void OnSensorEnter(qe::Collider& other) override;

protected:
    void Pick(qe::SceneObject& picker) override;
};
