#pragma once
#include <string>

#include "enemies/traps/SwingStrike.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// A switch the hero strikes with his weapon: each strike moves what it controls on by one step, and
// raises its `signal` for the doors that name it.
class PlatformControl final : public qe::Component {
public:
    qe::Ref<qe::SceneObject> control;
    std::string controlName;  // the object (by its name in the map) that `control` becomes at start
    std::string signal;
    float stepSeconds = 0.35f;

    void OnStart() override;
    void OnSensorEnter(qe::Collider& other) override;
    void OnSensorStay(qe::Collider& other) override;
    void OnSensorExit(qe::Collider& other) override;
    int Strikes() const { return _strikes; }

private:
    void Strike();
    SwingStrike _swing;
    qe::Routine Step();
    void SetMoving(bool on);
    int _strikes = 0;
};
