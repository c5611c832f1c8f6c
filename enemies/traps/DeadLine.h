#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// The line below a level: the view stops following a hero who falls through it; a second later a hero
// with health left is put back at `pointRevert` and followed again, and one without opens the defeat
// popup. The fall itself hurts through the line's touch damage.
class DeadLine final : public qe::Component {
public:
    qe::Vec3 pointRevert{};
    qe::Ref<qe::SceneObject> mainCamera;

    void OnStart() override;
    void OnSensorEnter(qe::Collider& other) override;
    int Falls() const { return _falls; }
    int Defeats() const { return _defeats; }

private:
    qe::Routine Revert(qe::Ref<qe::SceneObject> hero);
    void SetFollowing(bool on);
    int _falls = 0;
    int _defeats = 0;
    bool _diedMeanwhile = false;
    bool _pending = false;
};
