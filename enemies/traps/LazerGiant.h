#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// A wall of laser that creeps after the hero once he starts moving.
class LazerGiant final : public qe::Component {
public:
    qe::Ref<qe::SceneObject> laze;

    void OnFixedStep() override;
    // Its blinking exists for scenes that start it; the creeping wall stays lit.
    qe::Routine Blink();
};
