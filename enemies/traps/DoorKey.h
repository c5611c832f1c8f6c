#pragma once
#include <string>

#include "kit/PickableItem.h"

// A key lying in the level: picking it up raises its name, which opens the doors that name it.
class DoorKey final : public kit::PickableItem {
public:
    std::string opens = "key";

protected:
    void Pick(qe::SceneObject& picker) override;
};
