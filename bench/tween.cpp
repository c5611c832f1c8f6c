// Tween costs per frame. Each benchmark repeats 5 times and reports mean, median and spread.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/TweenSystem.h"
#include "engine/Tweens.h"
#include "engine/World.h"

using namespace qe;

namespace {

constexpr int kTweens = 1000;

// A mix of what the game runs: world and local moves, scales, rotations and driven values, endlessly.
void StartMixedTweens(World& world, std::vector<float>& values, SceneObject* parent) {
    values.assign(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        SceneObject& o = world.CreateObject("o", parent);
        const float seconds = 0.5f + 0.001f * static_cast<float>(i);
        Tween t;
        switch (i % 5) {
            case 0:
                t = Tweens::Move(o, {5, 3, 0}, seconds);
                break;
            case 1:
                t = Tweens::MoveLocalY(o, 2, seconds);
                break;
            case 2:
                t = Tweens::Scale(o, {1.2f, 1.2f, 1}, seconds);
                break;
            case 3:
                t = Tweens::Rotate(o, 180, seconds);
                break;
            default:
                t = Tweens::Value(o, 0, 1, seconds, [&values, i](float v) { values[i] = v; });
                break;
        }
        t.WithEase(i % 2 ? Ease::OutBounce : Ease::InOutQuad).Loop(-1, LoopMode::PingPong);
    }
}

// A whole frame of a world whose only work is 1 000 running tweens on root objects.
void BM_Frame1kTweens(benchmark::State& state) {
    World world;
    std::vector<float> values;
    StartMixedTweens(world, values, nullptr);
    world.Tick();
    for (auto _ : state) world.Tick();
    state.counters["running"] = static_cast<double>(world.GetSystem<TweenSystem>()->RunningCount());
}
BENCHMARK(BM_Frame1kTweens)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame without tweens: what the rest of the frame costs for 1 000 objects.
void BM_Frame1kObjectsNoTweens(benchmark::State& state) {
    World world;
    for (int i = 0; i < kTweens; ++i) world.CreateObject("o");
    world.Tick();
    for (auto _ : state) world.Tick();
}
BENCHMARK(BM_Frame1kObjectsNoTweens)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Only the tween pass, on children of a moved and scaled parent (world moves invert the parent each frame).
void BM_TweenPass1kUnderParent(benchmark::State& state) {
    World world;
    SceneObject& parent = world.CreateObject("parent");
    parent.GetTransform().pos = {3, 1, 0};
    parent.GetTransform().scale = {2, 2, 1};
    std::vector<float> values;
    StartMixedTweens(world, values, &parent);
    world.Tick();
    TweenSystem& tweens = *world.GetSystem<TweenSystem>();
    for (auto _ : state) tweens.AfterUpdate(world);
}
BENCHMARK(BM_TweenPass1kUnderParent)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 1 000 short tweens that each start their successor from their completion: ending and starting
// reuse the recycled slots.
class Chain {
public:
    explicit Chain(SceneObject& object) : _object(object) {}
    void Next() {
        _x = 1.0f - _x;
        Tweens::MoveLocalX(_object, _x, 0.05f).WhenDone([this] { Next(); });
    }

private:
    SceneObject& _object;
    float _x = 0;
};

void BM_Frame1kChainedTweens(benchmark::State& state) {
    World world;
    std::vector<Chain> chains;
    chains.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) chains.emplace_back(world.CreateObject("o")).Next();
    world.Tick();
    for (auto _ : state) world.Tick();
}
BENCHMARK(BM_Frame1kChainedTweens)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
