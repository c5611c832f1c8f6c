// Frame cost on the software renderer: the title screen, and a stress frame of sprites and labels.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/OrthoCamera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiText.h"
#include "presentation/TitleScreen.h"

namespace {

// Pairs a world with an offscreen target and one draw list that is reused from frame to frame. The
// title benchmarks split a frame into its parts by leaving some of tick, build and draw out of the
// timed loop, while the last one loads a synthetic scene with sprites and labels. Data runs one
// way, from world to list to target, so a list must have been built before it is drawn.
struct Frame {
    qe::World world;
    qe::OffscreenTarget target;
    qe::DrawList list;
    Frame(int w, int h) : target(w, h) { qe::RenderSystem::Of(world).SetViewport(target.Size()); }
    void Build() { qe::RenderSystem::Of(world).BuildFrame(world, list); }
    void Draw() {
        auto& g = qe::RenderSystem::Of(world);
        target.Draw(list, g.Textures(), g.FrameClearColor(world));
    }
};

void BM_TitleFrame(benchmark::State& state) {
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    BuildTitleScreen(f.world);
    for (int i = 0; i < 3; ++i) f.world.Tick();
    for (auto _ : state) {
        f.world.Tick();
        f.Build();
        f.Draw();
    }
    state.counters["triangles"] = static_cast<double>(f.list.TriangleCount());
    // kAvgIterations divides the final count by the number of iterations: 300 redraws over 100
    // frames are reported as 3.
    state.counters["redraws/frame"] =
        benchmark::Counter(static_cast<double>(f.target.Backend().CacheRedraws()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TitleFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_TitleBuildOnly(benchmark::State& state) {
    Frame f(1920, 1080);
    BuildTitleScreen(f.world);
    f.world.Tick();
    for (auto _ : state) {
        f.world.Tick();
        f.Build();
        benchmark::DoNotOptimize(f.list.TriangleCount());
    }
}
BENCHMARK(BM_TitleBuildOnly)->Unit(benchmark::kMillisecond);

void BM_TitleDrawOnly(benchmark::State& state) {
    Frame f(1280, 720);
    BuildTitleScreen(f.world);
    f.world.Tick();
    // Built once before timing, so the loop draws the same unchanged list again and again.
    f.Build();
    for (auto _ : state) f.Draw();
    state.counters["caches"] = static_cast<double>(f.list.Caches().size());
    state.counters["batches"] = static_cast<double>(f.list.Batches().size());
}
BENCHMARK(BM_TitleDrawOnly)->Unit(benchmark::kMillisecond);

void BM_TitleBuildAndDraw(benchmark::State& state) {
    Frame f(1280, 720);
    BuildTitleScreen(f.world);
    f.world.Tick();
    // No tick here: the world stands still, and only building and drawing are timed.
    for (auto _ : state) {
        f.Build();
        f.Draw();
    }
}
BENCHMARK(BM_TitleBuildAndDraw)->Unit(benchmark::kMillisecond);

// 2000 sprites from an atlas over the world and 200 text labels on a canvas, at 1920x1080.
void BM_SpritesAndLabels(benchmark::State& state) {
    Frame f(1920, 1080);
    auto& graphics = qe::RenderSystem::Of(f.world);
    graphics.Sprites().Add("bench/block", qe::PixelImage(32, 32, qe::Color::FromBytes(200, 120, 60)));
    graphics.Sprites().Pack();
    // Looked up once, after packing; all 2000 sprites share this one region.
    const qe::SpriteRegion* region = graphics.Sprites().Find("bench/block");
    f.world.CreateObject("Camera").Add<qe::OrthoCamera>();
    for (int i = 0; i < 2000; ++i) {
        qe::SceneObject& o = f.world.CreateObject("Sprite");
        // A grid of 50 columns and 40 rows. Sprite 0 sits at (-9, -5) and sprite 1999, in column
        // 49 and row 39, at (9.13, 5.14).
        o.GetTransform().pos = {-9.0f + (i % 50) * 0.37f, -5.0f + static_cast<float>(i / 50) * 0.26f, 0};
        auto& sprite = o.Add<qe::SpriteView>();
        sprite.sprite = region;
        // Cycles through 0 to 6, so sprites created one after another differ in draw order.
        sprite.drawOrder = i % 7;
    }
    qe::SceneObject& ui = qe::UiFactory::Canvas(f.world, "Labels").Owner();
    // Ten labels a row in 20 rows. The steps of 190 and 52 exceed the size of 180 by 48, so
    // neighbours don't overlap; label 199 is placed at (1730, 1008).
    for (int i = 0; i < 200; ++i)
        qe::UiFactory::Label(ui, "L", "Label " + std::to_string(i), 28, {0, 0},
                             {20.0f + (i % 10) * 190.0f, 20.0f + static_cast<float>(i / 10) * 52.0f}, {180, 48});
    f.world.Tick();
    for (auto _ : state) {
        f.Build();
        f.Draw();
    }
    state.counters["triangles"] = static_cast<double>(f.list.TriangleCount());
}
BENCHMARK(BM_SpritesAndLabels)->Unit(benchmark::kMillisecond);

}  // namespace
