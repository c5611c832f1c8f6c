#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// A stone hanging over the way: once the hero comes within `distance` of it from the left (or is past
// it), it shakes off dust, drops 0.3 s later and stays where it lands.
class StoneFall final : public qe::Component {
public:
    float distance = 4;
    float radius = 0.5f;  // from its centre to its bottom
    std::string smokeEffect = "Effects/JumpPuff";

    void OnStart() override;
    void OnUpdate() override;
    void OnSensorEnter(qe::Collider& other) override;
    void Check();
    void Drop();
    bool Landed() const { return _landed; }
    bool Falling() const;

private:
    void Land();
    qe::Ref<qe::SceneObject> _player;
    bool _landed = false;
    bool _released = false;
};
