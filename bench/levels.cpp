// Level play headless: the shipped recorded runs, a level map loading into a running world, and a crowd
// of ray-cast characters stepping together.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/GameContent.h"
#include "engine/MemoryStore.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RectCollider.h"
#include "engine/physics/TileCollider.h"
#include "kit/Character.h"
#include "kit/KitLayers.h"
#include "kit/PlatformController.h"
#include "kit/RunAbility.h"
#include "level/BuildList.h"
#include "level/LevelReplay.h"
#include "level/LevelScene.h"
#include "level/LevelScenes.h"

namespace {

void UseShippedAssets() {
    qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
    qe::Store::Use(std::make_unique<qe::MemoryStore>());
    GameContent::Register();
}

std::vector<ReplayFile> ShippedReplays() {
    std::vector<ReplayFile> replays;
    for (int n : LevelScenes::Shipped(QUORREL_SOURCE_ASSETS)) {
        std::string map = LevelScene::MapOf(n);
        // Swaps the map's four-character extension, so a path ending in ".tmj" finds the ".replay"
        // of the same name beside it. A path shorter than four characters would wrap the
        // subtraction and make replace throw.
        map.replace(map.size() - 4, 4, ".replay");
        // A run that fails to load is left out, so the result can be shorter than the list of
        // shipped levels, or empty.
        if (auto r = ReplayFile::Load(std::filesystem::path(QUORREL_SOURCE_ASSETS) / map)) replays.push_back(*r);
    }
    return replays;
}

// Simulated seconds per wall-clock second over all shipped levels, each from its scene load to its finish.
void BM_PlayShippedReplays(benchmark::State& state) {
    UseShippedAssets();
    const auto replays = ShippedReplays();
    double simulated = 0;
    // Starts false for an empty list, so that a benchmark with nothing to play reports an error
    // instead of a rate of zero.
    bool all = !replays.empty();
    for (auto _ : state) {
        for (const ReplayFile& replay : replays) {
            // Each run gets a fresh world, so no objects carry over from the level before.
            // Building and tearing it down counts in the measured time.
            qe::World world;
            RegisterBuildList(world.Scenes());
            const ReplayOutcome outcome = LevelReplay::Play(world, replay);
            // Once false this stays false: a single failed run in any iteration marks the whole
            // benchmark, though the remaining runs still play.
            all = all && outcome.reached;
            simulated += outcome.seconds;
        }
    }
    if (!all) state.SkipWithError("a recorded run did not reach its victory point");
    state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayShippedReplays)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Building "Level 1" from its map into a world that is already running.
void BM_LoadLevelMap(benchmark::State& state) {
    UseShippedAssets();
    for (auto _ : state) {
        // Making the world and its first tick stay off the clock, so only the map's build is
        // measured.
        state.PauseTiming();
        auto world = std::make_unique<qe::World>();
        qe::PhysicsSystem::Of(*world);
        world->Tick();
        state.ResumeTiming();
        benchmark::DoNotOptimize(LevelScene::Build(*world, LevelScene::MapOf(1)));
        // Destroying the loaded world is kept out of the timing too.
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLevelMap)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame of 300 characters walking on tiles: their abilities, controllers and the physics step.
void BM_Frame300Characters(benchmark::State& state) {
    qe::World world;
    qe::PhysicsSystem::Of(world);
    qe::TileCollisionGrid grid(400, 40);
    grid.FillRect(0, 0, 400, 2, qe::TileKind::Solid);
    // Posts one tile wide and two high stand on the floor at x = 10, 27, 44 and so on up to 384,
    // 23 in all, giving the walkers walls to run into.
    for (int x = 10; x < 400; x += 17) grid.FillRect(x, 2, 1, 2, qe::TileKind::Solid);
    qe::SceneObject& ground = world.CreateObject("Ground");
    ground.SetLayer(kit::Layers::Platforms);
    ground.Add<qe::TileCollider>(std::move(grid));
    for (int i = 0; i < 300; ++i) {
        qe::SceneObject& o = world.CreateObject("Walker");
        o.SetLayer(kit::Layers::Enemies);
        // The last walker starts at x = 1 + 299 * 1.3 = 389.7, still inside the 400-wide grid.
        // Start heights cycle through 2 to 6, so many begin with a fall.
        o.GetTransform().pos = {1.0f + static_cast<float>(i) * 1.3f, 2.0f + static_cast<float>(i % 5), 0};
        // The offset is half the height, which puts the box's bottom edge at the object's
        // position.
        o.Add<qe::RectCollider>(qe::Vec2{0.8f, 1.4f}, qe::Vec2{0, 0.7f});
        o.Add<kit::PlatformController>();
        auto& c = o.Add<kit::Character>();
        c.characterType = kit::CharacterType::AI;
        auto& walk = o.Add<kit::RunAbility>();
        // With input reading off, the direction set here drives the walk. Odd walkers head towards
        // positive x and even ones the other way, so neighbours also run at each other.
        walk.readInput = false;
        walk.SetHorizontalMove(i % 2 ? 1.0f : -1.0f);
    }
    // One untimed tick first, so that work done only in the opening frame is not measured.
    world.Tick();
    for (auto _ : state) world.Tick();
}
BENCHMARK(BM_Frame300Characters)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
