#include <benchmark/benchmark.h>

#include "engine/SceneObject.h"
#include "engine/World.h"

using namespace qe;

namespace {

class Mover final : public Component {
public:
    void OnUpdate() override { GetTransform().pos.x += 0.01f; }
};

class Waiter final : public Component {
public:
    Routine Loop() {
        for (;;) co_await NextFrame();
    }
};

// One frame of a world with 10 000 updating components (on 1 000 objects).
void BM_Update10kComponents(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        auto& o = world.CreateObject("o");
        for (int j = 0; j < 10; ++j) o.Add<Mover>();
    }
    world.Tick();
    for (auto _ : state) world.Tick();
    state.counters["components"] = 10000;
}
BENCHMARK(BM_Update10kComponents)->Unit(benchmark::kMicrosecond);

// One frame that resumes 10 000 routines waiting for the next frame.
void BM_Resume10kRoutines(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        auto& o = world.CreateObject("o");
        auto& w = o.Add<Waiter>();
        for (int j = 0; j < 10; ++j) w.StartRoutine(w.Loop());
    }
    world.Tick();
    for (auto _ : state) world.Tick();
    state.counters["routines"] = static_cast<double>(world.Routines().Count());
}
BENCHMARK(BM_Resume10kRoutines)->Unit(benchmark::kMicrosecond);

// Creating and destroying a scene of 1 000 objects, as a scene load does.
void BM_CreateDestroy1kObjects(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) world.CreateObject("o").Add<Mover>();
        world.UnloadSceneObjects();
    }
}
BENCHMARK(BM_CreateDestroy1kObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
