#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// A boss scene's fixed, wider camera: the view is 10 units high and the zoom cannot change.
class CameraBoss final : public qe::Component {
public:
    static constexpr float kSize = 10;
    qe::Ref<qe::SceneObject> Camera;
    float sizeCamera = kSize;

    // At the start, once the level's camera exists (it is made after the map's objects).
    void OnStart() override;
};
