#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// A laser gate: its beam is on for a second and off for a second, over and over.
class Lazer final : public qe::Component {
public:
    qe::Ref<qe::SceneObject> laze;
    float onSeconds = 1;
    float offSeconds = 1;

    void OnStart() override;
    bool BeamOn() const;

private:
    qe::Routine Cycle();
};
