#pragma once
#include "kit/PickableItem.h"

// A star lying in the level.
class StarItem : public kit::PickableItem {
public:
    int starstoAdd = 1;

protected:
    void Pick(qe::SceneObject& picker) override;
};
