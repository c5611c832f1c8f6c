#pragma once
#include <vector>

#include "engine/Transform.h"
#include "engine/anim/SkeletonData.h"

namespace qe {

// One skeleton's current look: every bone's transform and every slot's colour, posed from the setup
// and one animation at one time.
class SkeletonPose final {
public:
    struct BoneState {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    explicit SkeletonPose(const SkeletonData& data);

    void SetToSetup();
    // Poses the animation at `time` seconds (clamped to its length) over the setup pose.
    void Apply(const SkeletonData::Animation& animation, float time);
    // Bone-to-skeleton matrices, parents first.
    void ComputeWorld();

    const BoneState& Bone(int index) const { return _bones[static_cast<size_t>(index)]; }
    const Affine2D& BoneWorld(int index) const { return _world[static_cast<size_t>(index)]; }
    Color SlotColor(int index) const { return _slotColors[static_cast<size_t>(index)]; }
    const SkeletonData& Data() const { return _data; }

    // A timeline's value at a time: keys are held before the first and after the last, eased in between.
    static void Sample(const SkeletonData::Timeline& timeline, float time, float out[4]);

private:
    const SkeletonData& _data;
    std::vector<BoneState> _bones;
    std::vector<Affine2D> _world;
    std::vector<Color> _slotColors;
};

}  // namespace qe
