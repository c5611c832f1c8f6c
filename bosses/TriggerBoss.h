#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace qe {
class SceneObject;
}

// A zone on the walking forest boss's path: when the boss walks in, it stops for a push and three fans, and
// five seconds later walks on.
class TriggerBoss final : public qe::Component {
public:
    qe::Ref<qe::SceneObject> boss;

    void OnSensorEnter(qe::Collider& other) override;

private:
    qe::Routine Pause();
};
