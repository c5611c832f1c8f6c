#pragma once
#include "engine/Ref.h"
#include "kit/PickableItem.h"

namespace qe {
class SceneObject;
class SkeletonView;
}  // namespace qe

// A sword token: only the hero picks it, and a magnet pulls it from 6 units.
class SwordItem : public kit::PickableItem {
public:
    static constexpr float kPullRange = 6;
    int swordstoAdd = 1;
    float Speed = 10;
    qe::SkeletonView* skeletonAnimation = nullptr;
    qe::Ref<qe::SceneObject> Player;

    // The token's look for a hero id (debug and first plays show the first one).
    static const char* AnimationFor(int heroId);

    void OnStart() override;
    void OnUpdate() override;
    void OnSensorEnter(qe::Collider& other) override;

protected:
    void Pick(qe::SceneObject& picker) override;
};
