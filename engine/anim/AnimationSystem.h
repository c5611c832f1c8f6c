#pragma once
#include "engine/WorldSystem.h"

namespace qe {

// Moves every active skeleton's animations on after the frame's updates, on scaled time (or real
// time for views that ask for it).
class AnimationSystem final : public WorldSystem {
public:
    static AnimationSystem& Of(World& world);
    void AfterUpdate(World& world) override;
};

}  // namespace qe
