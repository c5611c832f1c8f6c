#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// The arena's knife: every 3 s the knives come back and the knife moves to a random one of its spots.
class RandomBullet final : public qe::Component {
public:
    std::vector<qe::Ref<qe::SceneObject>> listKnife;
    qe::Ref<qe::SceneObject> knife;
    std::vector<qe::Vec3> listPostPickKnife;

    void OnStart() override;
    void OnEnable() override;
    void Relocate();
};
