#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiGraphic.h"

namespace qe {
class AnimationState;
class SkeletonPose;
struct SkeletonData;
}  // namespace qe

// A hero's skeleton standing in a dialog: animated on real time (dialogs run while the game is paused),
// feet on the bottom edge of its element and as tall as the element allows.
class HeroPreview final : public qe::UiGraphic {
public:
    HeroPreview();
    ~HeroPreview() override;

    // The skeleton resource to show, e.g. "Skeletons/Hero3"; the same one again keeps its animation.
    void SetSkeleton(std::string_view path);
    bool Play(std::string_view animation, bool loop);
    std::string_view Skeleton() const { return _path; }
    std::string_view CurrentAnimation() const;

    void OnUpdate() override;
    void DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) override;
    void HashLook(qe::UiLook& look) const override;

private:
    std::string _path;
    std::shared_ptr<const qe::SkeletonData> _data;
    std::unique_ptr<qe::AnimationState> _state;
    std::unique_ptr<qe::SkeletonPose> _pose;
    std::vector<std::vector<qe::Vec2>> _outlines;
    std::vector<qe::Vec2> _points;
    float _clock = 0;
};
