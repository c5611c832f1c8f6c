#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// Keeps an effect (torch flames, waterfall mist) running only while the hero is near it.
class DistanceManager final : public qe::Component {
public:
    qe::Ref<qe::SceneObject> particles;
    float Distance = 30;

    void OnStart() override;
    void CheckDistance();

private:
    qe::Ref<qe::SceneObject> _player;
};
