#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// Puts its enemy to sleep while the hero is far: every second its other behaviours and its animation are
// switched on within `distance` of the hero and off beyond it.
class CameraVisible final : public qe::Component {
public:
    float distance = 30;
    qe::Ref<qe::SceneObject> player;
    qe::Ref<qe::SceneObject> anim;  // the object whose skeleton animates (may be absent)

    void OnStart() override;
    float GetDistance() const;
    void CheckDistance();
    void HandleComponent(bool on);
};

// The hero by tag, looked up once it exists.
qe::SceneObject* FindHero(qe::World& world, qe::Ref<qe::SceneObject>& cache);
