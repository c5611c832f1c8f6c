// Enemies and traps headless: one fixed frame of a level crowded with awake enemies and traps, and the
// speed of the enemy and trap test levels' recorded runs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "enemies/CameraVisible.h"
#include "enemies/HealthCustom.h"
#include "engine/MemoryStore.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "kit/DamageOnTouch.h"
#include "level/BuildList.h"
#include "level/LevelReplay.h"
#include "level/LevelScene.h"

namespace {

void UseShippedAssets() {
    qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
    qe::Store::Use(std::make_unique<qe::MemoryStore>());
}

// 200 enemies of every kind (walkers, shooters, flyers), none asleep, and 100 traps, all within the
// sleep distance of the hero standing in the middle; measured after two seconds of play.
void BM_FrameCrowdedLevel(benchmark::State& state) {
    UseShippedAssets();
    qe::World world;
    RegisterBuildList(world.Scenes());
    if (auto error = LevelScene::Build(world, "../bench/levels/crowd.tmj")) {
        state.SkipWithError(error->c_str());
        return;
    }
    for (int i = 0; i < 120; ++i) world.Tick();
    int awake = 0;
    for (auto* visible : world.FindAll<CameraVisible>())
        if (visible->GetDistance() <= visible->distance) ++awake;
    for (auto _ : state) world.Tick();
    state.counters["enemies_awake"] = static_cast<double>(awake);
    state.counters["enemies"] = static_cast<double>(world.FindAll<HealthCustom>().size());
}
BENCHMARK(BM_FrameCrowdedLevel)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Simulated seconds per wall-clock second over the eight recorded runs of the enemy and trap levels.
void BM_PlayEnemyTestReplays(benchmark::State& state) {
    UseShippedAssets();
    std::vector<ReplayFile> replays;
    const std::filesystem::path folder = std::filesystem::path(QUORREL_SOURCE_ASSETS) / ".." / "tests" / "replays";
    for (const char* group : {"walkers", "shooters", "flyers", "traps"})
        for (const char* run : {"_clear", "_defeat"})
            if (auto r = ReplayFile::Load(folder / (std::string(group) + run + ".replay"))) replays.push_back(*r);
    if (replays.size() != 8) {
        state.SkipWithError("the enemy test replays are missing");
        return;
    }
    double simulated = 0;
    for (auto _ : state) {
        for (const ReplayFile& replay : replays) {
            qe::World world;
            RegisterBuildList(world.Scenes());
            simulated += LevelReplay::Play(world, replay, 0).seconds;
        }
    }
    state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayEnemyTestReplays)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
