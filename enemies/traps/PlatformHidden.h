#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// A secret nook: the two covers over it fade away while the hero is inside.
class PlatformHidden final : public qe::Component {
public:
    qe::Ref<qe::SceneObject> plat1;
    qe::Ref<qe::SceneObject> plat2;

    void OnSensorEnter(qe::Collider& other) override { Reveal(other); }
    void OnSensorStay(qe::Collider& other) override { Reveal(other); }
    bool Revealed() const { return _revealed; }

private:
    void Reveal(qe::Collider& other);
    bool _revealed = false;
};
