#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Colored.h"
#include "engine/Event.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/render/WorldVisual.h"

namespace qe {

// A skeleton in the world: its animation state, moved on by the animation system after the updates,
// drawn as coloured vector shapes (or atlas sprites) at its object's transform. The tint multiplies
// every slot's colour: the damage flicker and fades go through it.
class SkeletonView final : public WorldVisual, public Colored {
public:
    // The skeleton's data is shared with every other view of it.
    void SetSkeleton(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return _data.get(); }

    bool Play(std::string_view animation, bool loop, int track = 0);
    void ClearTrack(int track);
    std::string_view CurrentAnimation() const;
    AnimationState* State() { return _state.get(); }
    const SkeletonPose* Pose() const { return _pose.get(); }

    float timeScale = 1;
    bool realTime = false;  // animate while the game is paused (menus)
    Color tint = Color::White();
    // (animation name): at the end of each loop and at the end of a once.
    Event<const std::string&> onComplete;
    // (event name) keyed in the animation.
    Event<const std::string&> onEvent;

    Color GetColor() const override { return tint; }
    void SetColor(Color c) override { tint = c; }

    // Called by the animation system.
    void Advance(float seconds);
    // Poses the skeleton for the current animation time (drawing does this when needed).
    void RefreshPose();
    void Draw(const WorldDrawContext& context) override;

private:
    void DrawSlot(const WorldDrawContext& context, int slot, const Affine2D& toWorld);
    void BuildOutlines();

    std::shared_ptr<const SkeletonData> _data;
    std::unique_ptr<AnimationState> _state;
    std::unique_ptr<SkeletonPose> _pose;
    bool _dirty = true;
    std::vector<Vec2> _points;
    std::vector<std::vector<Vec2>> _outlines;
};

}  // namespace qe
