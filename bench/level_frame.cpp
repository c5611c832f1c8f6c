// Level frames while the camera scrolls: Level 1 as shipped and a busy level (Level 3 crowded with the
// decorations, pickups and particles later levels will have), at 1280x720 and 2400x1080. The CPU path
// draws into an offscreen image; the GPU path draws through an SDL renderer on a hidden window (under a
// software GL driver where there is no GPU) and is skipped where no renderer can be made.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/OrthoCamera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "level/BuildList.h"
#include "level/DecorVisual.h"
#include "level/PickupVisual.h"
#include "level/ThemeTestScenes.h"

namespace {

// Adds to a loaded level what a later wave's level carries: a decoration every unit or so, rows of
// coins, and dust and sparks from emitters along the way.
void Crowd(qe::World& world) {
    constexpr DecorVisual::Kind kinds[] = {
        DecorVisual::Kind::Tree,  DecorVisual::Kind::Bush,     DecorVisual::Kind::Rock, DecorVisual::Kind::Flower,
        DecorVisual::Kind::Fence, DecorVisual::Kind::Mushroom, DecorVisual::Kind::Grass};
    for (int i = 0; i < 160; ++i) {
        qe::SceneObject& o = world.CreateObject("Decor");
        o.GetTransform().pos = {1.0f + i * 0.75f, 4.0f + (i % 3) * 0.5f, 1};
        auto& decor = o.Add<DecorVisual>();
        decor.kind = kinds[i % 7];
        decor.scale = 0.8f + 0.1f * (i % 4);
        decor.flip = i % 2 == 1;
    }
    for (int i = 0; i < 120; ++i) {
        qe::SceneObject& o = world.CreateObject("Coin");
        o.GetTransform().pos = {2.0f + i * 1.0f, 7.0f + (i % 5) * 0.6f, 0};
        o.Add<PickupVisual>().kind = i % 17 == 0 ? PickupVisual::Kind::Star : PickupVisual::Kind::Coin;
    }
    for (int i = 0; i < 24; ++i) {
        qe::SceneObject& o = world.CreateObject("Sparks");
        o.GetTransform().pos = {3.0f + i * 5.0f, 5.0f, 0};
        auto& sparks = o.Add<qe::ParticleEmitter>();
        sparks.rate = 60;
        sparks.lifetime = 1.2f;
    }
}

struct LevelScene {
    qe::World world;
    qe::DrawList list;
    qe::OrthoCamera* camera = nullptr;
    float x = 0, speed = 8;  // the hero's running speed, units per second
    float left = 0, right = 100;

    LevelScene(int level, bool busy, qe::Vec2 viewport)
        : LevelScene("Level " + std::to_string(level), busy, viewport) {}
    LevelScene(const std::string& name, bool busy, qe::Vec2 viewport) {
        qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
        qe::Store::Use(std::make_unique<qe::MemoryStore>());
        qe::Random::Seed(7);
        RegisterBuildList(world.Scenes());
        qe::RenderSystem::Of(world).SetViewport(viewport);
        world.Scenes().Load(name);
        for (int i = 0; i < 90; ++i) world.Tick();  // past the level's opening transition
        if (busy) Crowd(world);
        for (qe::OrthoCamera* c : world.FindAll<qe::OrthoCamera>()) camera = c;
        if (camera) x = left = camera->GetTransform().Position().x;
    }
    bool Valid() const { return camera != nullptr; }
    // One frame: the world steps, then the camera is put where a running hero would have taken it,
    // back and forth over the level.
    void Step() {
        world.Tick();
        x += speed / 60;
        if (x > right || x < left) speed = -speed;
        qe::Vec3 at = camera->GetTransform().Position();
        at.x = x;
        camera->GetTransform().pos = at;
        qe::RenderSystem::Of(world).BuildFrame(world, list);
    }
};

void CpuFrame(benchmark::State& state, const std::string& name, bool busy, float right = 100) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    qe::OffscreenTarget target(w, h);
    LevelScene scene(name, busy, target.Size());
    if (!scene.Valid()) return state.SkipWithError("the level has no camera");
    scene.right = right;
    auto& graphics = qe::RenderSystem::Of(scene.world);
    // The first frame paints every kept layer in view; what is measured is the scrolling after it.
    scene.Step();
    target.Draw(scene.list, graphics.Textures(), graphics.FrameClearColor(scene.world));
    const uint64_t painted = target.Backend().CacheRedraws();
    for (auto _ : state) {
        scene.Step();
        target.Draw(scene.list, graphics.Textures(), graphics.FrameClearColor(scene.world));
    }
    state.counters["triangles"] = static_cast<double>(scene.list.TriangleCount());
    state.counters["redraws/frame"] = benchmark::Counter(static_cast<double>(target.Backend().CacheRedraws() - painted),
                                                         benchmark::Counter::kAvgIterations);
    state.counters["kept/screen"] =
        static_cast<double>(target.Backend().KeptBytes()) / (static_cast<double>(w) * static_cast<double>(h) * 4);
}

// CPU time of every thread of the process so far.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void GpuFrame(benchmark::State& state, int level, bool busy) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError("no display for a GL renderer");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // as the game asks for its window
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return state.SkipWithError("no GL renderer");
    }
    {
        qe::SdlRenderBackend backend(renderer, /*cullHidden=*/true);
        LevelScene scene(level, busy, {static_cast<float>(w), static_cast<float>(h)});
        auto& graphics = qe::RenderSystem::Of(scene.world);
        scene.list.SetHeld(&backend.Held());  // as the window's loop builds its frames
        double shaded = 0;
        const double cpuBefore = ProcessCpuSeconds();
        for (auto _ : state) {
            scene.Step();
            backend.Draw(scene.list, graphics.Textures(), graphics.FrameClearColor(scene.world));
            SDL_RenderPresent(renderer);
            shaded += backend.ShadedPixels();
        }
        // Emulated GL draws on threads of its own: the CPU time of all of them, a frame.
        state.counters["all threads ms"] =
            benchmark::Counter((ProcessCpuSeconds() - cpuBefore) * 1000, benchmark::Counter::kAvgIterations);
        // Of the pixels that reach the renderer outside kept layers' painting, as screens a frame.
        state.counters["shaded/screen"] =
            benchmark::Counter(shaded / (static_cast<double>(w) * h), benchmark::Counter::kAvgIterations);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_Level1Cpu(benchmark::State& state) { CpuFrame(state, "Level 1", false); }
void BM_BusyLevelCpu(benchmark::State& state) { CpuFrame(state, "Level 3", true); }
// The same short map in every theme, so that the looks' costs compare: none should cost more than Forest.
void BM_ThemeCpu(benchmark::State& state) {
    const auto theme = ThemeTestScenes::kThemes[static_cast<size_t>(state.range(2))];
    state.SetLabel(std::string(theme));
    CpuFrame(state, "Theme " + std::string(theme), false, 47);  // back and forth over the 60-wide map
}
void BM_Level1Gpu(benchmark::State& state) { GpuFrame(state, 1, false); }
void BM_BusyLevelGpu(benchmark::State& state) { GpuFrame(state, 3, true); }

BENCHMARK(BM_Level1Cpu)->Args({1280, 720})->Args({2400, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyLevelCpu)->Args({1280, 720})->Args({2400, 1080})->Unit(benchmark::kMillisecond);
// A fixed run, so that every theme ends its scroll at the same place and the counters compare too.
BENCHMARK(BM_ThemeCpu)
    ->ArgsProduct({{2400}, {1080}, {0, 1, 2, 3, 4, 5, 6, 7}})
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Level1Gpu)->Args({1280, 720})->Args({2400, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyLevelGpu)->Args({1280, 720})->Args({2400, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
