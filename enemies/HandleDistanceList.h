#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// Sleeps a whole group of objects at once: every second each one is active exactly while the hero is
// within `distance` of this object.
class HandleDistanceList final : public qe::Component {
public:
    std::vector<qe::Ref<qe::SceneObject>> listObj;
    float distance = 30;
    // Placed from the editor as a box: the enemies inside it at the start make the list.
    qe::Vec2 area{};

    void OnStart() override;
    void CheckDistance();

private:
    qe::Ref<qe::SceneObject> _player;
};
