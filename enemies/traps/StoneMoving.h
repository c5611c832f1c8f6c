#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// A boulder that breaks loose and rolls once the hero is near; with `fallingBehind` it waits until the
// hero has passed it and then rolls after him.
class StoneMoving final : public qe::Component {
public:
    float delayFalling = 0.5f;
    bool fallingBehind = false;
    float numberScale = 1.5f;
    float rollSpeed = 5;
    float distance = 12;  // its sleep distance: it only wakes this close to the hero

    void OnUpdate() override;
    void Release();
    bool Released() const { return _released; }

private:
    qe::Ref<qe::SceneObject> _player;
    bool _armed = false;
    bool _released = false;
};
