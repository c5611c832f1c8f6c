#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "kit/WeaponHitEvent.h"

namespace qe {
class SkeletonView;
}

// What a hit by the hero's weapons feels like: a spark on the target, its damage number, a small
// shake of the camera and a few frames where the hero's swing holds still (the hit-stop).
class HitFeedback final : public qe::Component {
public:
    static constexpr const char* kSpark = "Effects/HitSpark";
    bool screenShake = true;
    bool damageNumbers = true;
    float hitStopSeconds = 0.07f;
    qe::Vec3 shake{0.6f, 0.15f, 1};

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHit(kit::WeaponHitEvent hit);
    qe::Routine HitStop(qe::SkeletonView* view);
    qe::SkeletonView* _held = nullptr;
    float _heldScale = 1;
};
