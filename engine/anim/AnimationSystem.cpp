/*
 * Installs itself in a world on the first call of Of, then once a frame finds the running
 * SkeletonViews through the world's type index and advances each.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/World.h"
#include "engine/anim/SkeletonView.h"

namespace qe {

AnimationSystem& AnimationSystem::Of(World& world) {
    if (auto* existing = world.GetSystem<AnimationSystem>()) return *existing;
    return world.AddSystem<AnimationSystem>();
}

void AnimationSystem::AfterUpdate(World& world) {
    const GameTime& time = world.Time();
    world.ForEachFound<SkeletonView>([&](SkeletonView& view) {
        if (view.Runs()) view.Advance(view.realTime ? time.realStep : time.step);
    });
}

}  // namespace qe
