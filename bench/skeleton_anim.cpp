// Skeletal animation: update and draw cost of 100 sample heroes running about the screen.
#include <benchmark/benchmark.h>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/anim/SkeletonView.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/OrthoCamera.h"
#include "engine/render/RenderSystem.h"

namespace {

// Creates a hundred looping skeletons once, then times growing parts of their frame: animation and
// poses, then the triangles, then rasterizing as well. The loops call the animation system's
// AfterUpdate themselves instead of ticking the world, so other per-frame work stays out of the
// figures. AfterUpdate comes before BuildFrame, and BuildFrame before Draw, so that each stage
// works on the current frame's result.
struct Crowd {
    qe::World world;
    std::vector<qe::SkeletonView*> views;
    Crowd() {
        qe::AnimationSystem::Of(world);
        qe::RenderSystem::Of(world).SetViewport({1920, 1080});
        world.CreateObject("Camera").Add<qe::OrthoCamera>();
        const auto hero = qe::SkeletonLibrary::Load("Skeletons/SampleHero");
        const char* names[] = {"Idle", "Run", "Attack", "Jump"};
        for (int i = 0; i < 100; ++i) {
            qe::SceneObject& o = world.CreateObject("Hero");
            // Five rows of twenty: hero 45 is in column 5 and row 2, at (-4.25, -0.5).
            o.GetTransform().pos = {-9.0f + (i % 20) * 0.95f, -4.5f + static_cast<float>(i / 20) * 2.0f, 0};
            auto& view = o.Add<qe::SkeletonView>();
            view.SetSkeleton(hero);
            view.Play(names[i % 4], true);
            // Speeds run from 0.8 to 1.1 in seven steps. Since 4 and 7 share no factor, the crowd
            // covers all 28 pairs of clip and speed instead of moving in step.
            view.timeScale = 0.8f + 0.05f * static_cast<float>(i % 7);
            views.push_back(&view);
        }
        world.Tick();
    }
};

// Animation state and pose of 100 skeletons for one frame (the system's AfterUpdate).
void BM_Update100(benchmark::State& state) {
    Crowd crowd;
    auto& system = qe::AnimationSystem::Of(crowd.world);
    for (auto _ : state) {
        system.AfterUpdate(crowd.world);
        // Nothing is drawn in this loop, so the poses are asked for explicitly to be part of the
        // time.
        for (auto* v : crowd.views) v->RefreshPose();
    }
}
BENCHMARK(BM_Update100)->Unit(benchmark::kMicrosecond);

// Building the triangles of 100 posed skeletons.
void BM_DrawList100(benchmark::State& state) {
    Crowd crowd;
    qe::DrawList list;
    for (auto _ : state) {
        qe::AnimationSystem::Of(crowd.world).AfterUpdate(crowd.world);
        qe::RenderSystem::Of(crowd.world).BuildFrame(crowd.world, list);
    }
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
}
BENCHMARK(BM_DrawList100)->Unit(benchmark::kMicrosecond);

// Update, triangles and software rasterizing at 1920x1080.
void BM_Frame100Software(benchmark::State& state) {
    Crowd crowd;
    qe::OffscreenTarget target(1920, 1080);
    qe::DrawList list;
    auto& graphics = qe::RenderSystem::Of(crowd.world);
    for (auto _ : state) {
        qe::AnimationSystem::Of(crowd.world).AfterUpdate(crowd.world);
        graphics.BuildFrame(crowd.world, list);
        target.Draw(list, graphics.Textures(), graphics.FrameClearColor(crowd.world));
    }
}
BENCHMARK(BM_Frame100Software)->Unit(benchmark::kMillisecond);

}  // namespace
