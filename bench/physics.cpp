// Cost of the physics step and of ray casts in a level-sized scene.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/DiscCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RectCollider.h"
#include "engine/physics/TileCollider.h"

namespace {

using namespace qe;

// Fills a world with a tile level and several hundred colliders, lets it settle, and times either
// the physics step or single ray casts. The step benchmark calls Simulate directly instead of
// ticking the world, which keeps the rest of a frame out of the time. The ray benchmarks leave the
// settled scene as it is and only query it. Fixed random seeds let repeated runs of one build
// start from the same layout and rays.
constexpr int kLevelWidth = 300;
constexpr int kLevelHeight = 40;
constexpr float kStep = 1 / 60.0f;

// A level of 300 x 40 tiles with a floor, ledges and walls; 200 walking crates, 100 kinematic
// trigger bodies (shots, flyers), 200 coin triggers and 50 static blocks.
struct Level {
    World world;
    // Initialised from world, so it must stay declared after it: members are constructed in
    // declaration order.
    PhysicsSystem& physics = world.AddSystem<PhysicsSystem>();
    std::vector<Body*> bodies;

    Level() {
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> x(2, kLevelWidth - 2), unit(-1, 1);
        auto& tiles =
            world.CreateObject("tiles").Add<TileCollider>(TileCollisionGrid(kLevelWidth, kLevelHeight));
        tiles.Grid().FillRect(0, 0, kLevelWidth, 2, TileKind::Solid);
        for (int i = 0; i < kLevelWidth; i += 12) {
            // The ledge height cycles through 6, 9, 12 and 15, and solid ledges alternate with
            // one-way ones. For i = 12 the ledge starts at x 15, height 9, and is one-way; for i =
            // 24 it starts at x 27, height 12, and is solid.
            tiles.Grid().FillRect(i + 3, 6 + (i / 12) % 4 * 3, 5, 1, i % 24 ? TileKind::OneWay : TileKind::Solid);
            tiles.Grid().FillRect(i, 2, 1, 2, TileKind::Solid);
        }
        for (int i = 0; i < 200; ++i) Spawn({x(rng), 2.5f + (i % 5) * 4.0f}, {unit(rng) * 4, 0}, false, false);
        for (int i = 0; i < 100; ++i)
            Spawn({x(rng), 4.0f + static_cast<float>(i % 20)}, {unit(rng) * 8, unit(rng) * 2}, true, true);
        for (int i = 0; i < 200; ++i) Static({x(rng), 3 + (i % 8) * 1.5f}, true);
        for (int i = 0; i < 50; ++i) Static({x(rng), 2.5f}, false);
        for (int i = 0; i < 120; ++i) world.Tick();  // let the crates settle
    }
    void Spawn(Vec2 at, Vec2 velocity, bool kinematic, bool trigger) {
        SceneObject& o = world.CreateObject("mover");
        o.GetTransform().pos = {at.x, at.y, 0};
        // The casts give both branches the common type Collider&, which the conditional operator
        // needs here.
        Collider& c = trigger ? static_cast<Collider&>(o.Add<DiscCollider>(0.3f))
                              : static_cast<Collider&>(o.Add<RectCollider>(Vec2{0.9f, 0.9f}));
        c.SetTrigger(trigger);
        Body& body = o.Add<Body>();
        body.SetKinematic(kinematic);
        body.SetVelocity(velocity);
        // A plain pointer into the world, kept for TurnAround; Level holds the world beside it.
        bodies.push_back(&body);
    }
    void Static(Vec2 at, bool trigger) {
        SceneObject& o = world.CreateObject(trigger ? "coin" : "block");
        o.GetTransform().pos = {at.x, at.y, 0};
        o.Add<RectCollider>(Vec2{0.8f, 0.8f}).SetTrigger(trigger);
    }
    // Turns everyone round now and then so that the scene keeps its shape however long the benchmark runs.
    void TurnAround() {
        // Kinematic bodies are mirrored on both axes, the others only sideways with their vertical
        // speed set to 0. A shot moving at {8, -2} turns to {-8, 2}, a crate at {4, -1} to {-4,
        // 0}.
        for (Body* b : bodies) b->SetVelocity({-b->Velocity().x, b->IsKinematic() ? -b->Velocity().y : 0});
    }
};

void BM_FixedStep300Bodies(benchmark::State& state) {
    Level level;
    int steps = 0;
    for (auto _ : state) {
        level.physics.Simulate(kStep);
        // At 1/60 s a step, 120 steps make a turn every two simulated seconds.
        if (++steps % 120 == 0) level.TurnAround();
    }
    state.counters["bodies"] = static_cast<double>(level.physics.BodyCount());
    state.counters["contacts"] = static_cast<double>(level.physics.ContactCount());
}
BENCHMARK(BM_FixedStep300Bodies)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What a ray-cast controller asks: short rays down and sideways from a character.
void BM_ControllerRays(benchmark::State& state) {
    Level level;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> x(2, kLevelWidth - 2), y(2, 20);
    std::vector<Vec2> origins(1024);
    for (Vec2& o : origins) o = {x(rng), y(rng)};
    QueryFilter filter;
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Vec2 o = origins[i++ & 1023];
        // The index has already moved on, so origin 0 is cast down and origin 1 sideways. As 1024
        // is even, an origin keeps its direction on each pass through the array.
        hits += level.physics.CastRay(o, i & 1 ? Vec2{0, -1} : Vec2{1, 0}, 1.5f, filter).has_value();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_ControllerRays)->Repetitions(5)->ReportAggregatesOnly(true);

// An enemy's sight ray: ten units along the ground.
void BM_SightRays(benchmark::State& state) {
    Level level;
    std::mt19937 rng(6);
    // Ending the range 12 short of the right edge keeps a ten-unit ray inside the level: from x
    // 288 it reaches 298 of 300.
    std::uniform_real_distribution<float> x(2, kLevelWidth - 12), y(2.5f, 6);
    std::vector<Vec2> origins(1024);
    for (Vec2& o : origins) o = {x(rng), y(rng)};
    size_t i = 0, hits = 0;
    for (auto _ : state) hits += level.physics.CastRay(origins[i++ & 1023], {1, 0}, 10).has_value();
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_SightRays)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
