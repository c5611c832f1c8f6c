// Frame cost of the world map: building its draw list (the painted island, nodes and menus) and drawing it
// on the software renderer, at the phone's and the monitor's shape.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/MemoryStore.h"
#include "engine/Resources.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "level/BuildList.h"

namespace {

// Loads the WorldMap scene into a world once and then times whole frames of it. Each iteration
// ticks the world and rebuilds the draw list; the second benchmark also rasterizes that list, so
// the gap between the two at 1920 x 1080 is the cost of drawing. Build has to run before Draw,
// because Draw takes whatever the shared list holds.
struct MapFrame {
    qe::World world;
    qe::OffscreenTarget target;
    qe::DrawList list;
    MapFrame(int w, int h) : target(w, h) {
        // The store and the asset root are set through static calls, not on the world, so both are
        // in place before the scene is loaded.
        qe::Store::Use(std::make_unique<qe::MemoryStore>());
        qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
        qe::RenderSystem::Of(world).SetViewport(target.Size());
        RegisterBuildList(world.Scenes());
        world.Scenes().Load("WorldMap");
        // Runs in the constructor, outside the timed loop, so the scene's first 80 frames are not
        // measured.
        for (int i = 0; i < 80; ++i) world.Tick();
    }
    void Build() { qe::RenderSystem::Of(world).BuildFrame(world, list); }
    void Draw() {
        auto& g = qe::RenderSystem::Of(world);
        target.Draw(list, g.Textures(), g.FrameClearColor(world));
    }
};

void BM_MapBuildOnly(benchmark::State& state) {
    MapFrame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        f.world.Tick();
        f.Build();
        benchmark::DoNotOptimize(f.list.TriangleCount());
    }
    state.counters["triangles"] = static_cast<double>(f.list.TriangleCount());
}
BENCHMARK(BM_MapBuildOnly)->Args({1920, 1080})->Args({2400, 1080})->Unit(benchmark::kMillisecond);

void BM_MapFrame(benchmark::State& state) {
    MapFrame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        f.world.Tick();
        f.Build();
        f.Draw();
    }
}
BENCHMARK(BM_MapFrame)->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
