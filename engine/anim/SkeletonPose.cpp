/*
 * Turns keyframes into bone transforms and slot colours, then into matrices. The constructor sizes
 * the arrays from the skeleton data and poses the setup, so matrices are valid from the start.
 * Apply overwrites only what its timelines target, sampling each one, and leaves the matrices as
 * they were until ComputeWorld runs. The data is held by reference and must outlive the pose.
 */
#include "engine/anim/SkeletonPose.h"

#include <algorithm>

namespace qe {

SkeletonPose::SkeletonPose(const SkeletonData& data)
    : _data(data), _bones(data.bones.size()), _world(data.bones.size()), _slotColors(data.slots.size()) {
    SetToSetup();
    ComputeWorld();
}

void SkeletonPose::SetToSetup() {
    for (size_t i = 0; i < _bones.size(); ++i) {
        const SkeletonData::Bone& b = _data.bones[i];
        _bones[i] = {b.position, b.rotation, b.scale};
    }
    for (size_t i = 0; i < _slotColors.size(); ++i) _slotColors[i] = _data.slots[i].color;
}

void SkeletonPose::Sample(const SkeletonData::Timeline& timeline, float time, float out[4]) {
    const auto& keys = timeline.keys;
    if (keys.empty()) return;
    if (time <= keys.front().time) {
        std::copy(keys.front().value, keys.front().value + 4, out);
        return;
    }
    if (time >= keys.back().time) {
        std::copy(keys.back().value, keys.back().value + 4, out);
        return;
    }
    // Time now lies strictly between the first and last key, so with keys sorted by time the
    // search lands on neither begin nor end. Linear keys 10 at 0 s and 30 at 2 s, sampled at 0.5
    // s, give t = 0.25 and the value 15.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const SkeletonData::Key& k) { return t < k.time; });
    const SkeletonData::Key& b = *next;
    const SkeletonData::Key& a = *(next - 1);
    const float span = b.time - a.time;
    const float t = span > 0 ? Evaluate(a.ease, (time - a.time) / span) : 1.0f;
    for (int i = 0; i < 4; ++i) out[i] = Lerp(a.value[i], b.value[i], t);
}

void SkeletonPose::Apply(const SkeletonData::Animation& animation, float time) {
    time = std::clamp(time, 0.0f, animation.duration);
    using Target = SkeletonData::Timeline::Target;
    for (const SkeletonData::Timeline& tl : animation.timelines) {
        float v[4] = {0, 0, 0, 0};
        Sample(tl, time, v);
        if (tl.target == Target::Color) {
            // Colour keys replace the setup colour outright, unlike bone keys.
            _slotColors[static_cast<size_t>(tl.index)] = {v[0], v[1], v[2], v[3]};
            continue;
        }
        // Bone keys are offsets from the setup pose (scale multiplies), so one animation suits
        // skeletons whose proportions differ.
        BoneState& bone = _bones[static_cast<size_t>(tl.index)];
        const SkeletonData::Bone& setup = _data.bones[static_cast<size_t>(tl.index)];
        // A setup rotation of 30 with a key of 15 gives 45; a setup scale of 2 with a key of 0.5
        // gives 1.
        if (tl.target == Target::Rotate) bone.rotation = setup.rotation + v[0];
        if (tl.target == Target::Translate) bone.position = setup.position + Vec2{v[0], v[1]};
        if (tl.target == Target::Scale) bone.scale = {setup.scale.x * v[0], setup.scale.y * v[1]};
    }
}

void SkeletonPose::ComputeWorld() {
    for (size_t i = 0; i < _bones.size(); ++i) {
        const BoneState& b = _bones[i];
        const Affine2D local = Affine2D::TRS(b.position, b.rotation, b.scale);
        const int parent = _data.bones[i].parent;
        // The parent's matrix is already this pass's result because parents have lower indices.
        _world[i] = parent < 0 ? local : _world[static_cast<size_t>(parent)] * local;
    }
}

}  // namespace qe
