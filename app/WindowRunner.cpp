#include "app/WindowRunner.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#include "app/AppOptions.h"
#include "app/FramePresenter.h"
#include "app/FrameStats.h"
#include "app/Platform.h"
#include "app/ScreenSize.h"
#include "engine/Log.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudio.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameThread.h"
#include "engine/render/RenderSystem.h"

namespace {

struct WindowState {
    SDL_Window* window = nullptr;
    std::unique_ptr<FramePresenter> presenter;
    bool focused = true;
    bool showStats = false;
    bool quit = false;
};

// The drawing path: the command line, else $QUORREL_RENDERER (so a measuring harness can force it),
// else the player's stored setting, else auto. An unknown word counts as not given.
RendererChoice ChosenRenderer(const AppOptions& options) {
    if (options.renderer)
        if (auto choice = ParseRendererChoice(*options.renderer)) return *choice;
    if (const char* env = std::getenv("QUORREL_RENDERER"))
        if (auto choice = ParseRendererChoice(env)) return *choice;
    if (auto choice = ParseRendererChoice(qe::Store::GetString(kRendererSetting))) return *choice;
    return RendererChoice::Auto;
}

bool Open(const AppOptions& options, WindowState& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        std::cerr << "quorrel: cannot open a window: " << SDL_GetError() << " (try --headless)\n";
        return false;
    }
    // SDL knows most controllers; a player's own mapping file beside the save adds the rest.
    const auto mappings = ResolveDataDirectory(options.dataDir) / "gamecontrollerdb.txt";
    std::error_code ec;
    if (std::filesystem::exists(mappings, ec)) SDL_GameControllerAddMappingsFromFile(mappings.string().c_str());
    const ScreenSize size = ParseScreenSize(options.size.value_or("1280x720")).value_or(ScreenSize{1280, 720});
    state.window = SDL_CreateWindow("Quorrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (state.window) state.presenter = FramePresenter::Create(state.window, ChosenRenderer(options));
    if (!state.presenter) {
        std::cerr << "quorrel: cannot draw into the window: " << SDL_GetError() << "\n";
        return false;
    }
    qe::Log::Message(std::string("drawing with the ") + state.presenter->Name() + " path");
    return true;
}

void UpdateDisplay(const WindowState& state, qe::World& world) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(state.window, &ww, &wh);
    const qe::Vec2 pixels = state.presenter->PixelSize();
    qe::RenderSystem::Of(world).SetViewport(pixels);
    qe::InputSystem::Of(world).SetDisplay({static_cast<float>(ww), static_cast<float>(wh)}, pixels);
}

void ToggleFullscreen(SDL_Window* window) {
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Keys the window itself answers; they never reach the game.
bool HandleWindowKey(const SDL_KeyboardEvent& key, WindowState& state) {
    if (key.type != SDL_KEYDOWN) return key.keysym.sym == SDLK_F11 || key.keysym.sym == SDLK_F3;
    const bool altEnter = key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT);
    if (key.keysym.sym == SDLK_F11 || altEnter) {
        if (!key.repeat) ToggleFullscreen(state.window);
        return true;
    }
    if (key.keysym.sym == SDLK_F3) {
        if (!key.repeat) state.showStats = !state.showStats;
        return true;
    }
    return false;
}

void SetFocus(WindowState& state, qe::World& world, bool focused) {
    if (state.focused == focused) return;
    state.focused = focused;
    if (!focused) qe::InputSystem::Of(world).ReleaseAll();
    world.SetFocus(focused);
}

void PumpEvents(WindowState& state, qe::World& world) {
    auto& input = qe::InputSystem::Of(world);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) state.quit = true;
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(state, world, false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(state, world, true);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateDisplay(state, world);
            continue;
        }
        if (e.type == SDL_APP_WILLENTERBACKGROUND) world.SetPaused(true);
        if (e.type == SDL_APP_DIDENTERFOREGROUND) world.SetPaused(false);
        if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && HandleWindowKey(e.key, state)) continue;
        input.HandleEvent(e);
    }
}

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Sums frame times and turns them into the overlay's figures every half second.
struct StatsWindow {
    FrameStats shown, sum;
    double start = Now();
    int frames = 0;
    void Add(double updateSeconds, double renderSeconds, const qe::World& world, const qe::DrawList& list) {
        sum.updateMs += updateSeconds * 1000;
        sum.renderMs += renderSeconds * 1000;
        const double t = Now();
        if (++frames, t - start < 0.5) return;
        shown = {frames / (t - start), sum.updateMs / frames, sum.renderMs / frames, world.LiveObjectCount(),
                 list.TriangleCount()};
        sum = {};
        frames = 0;
        start = t;
    }
};

void OnFirstFrame(const AppOptions& options, qe::World& world) {
    qe::Log::Message("first frame presented");
    // The sound card opens after the first picture: opening it can take a while.
    if (!options.mute)
        if (auto mixer = qe::MixerAudio::Open()) qe::AudioSystem::Of(world).UseBackend(std::move(mixer));
}

// Vsync paces the loop where the display has it; elsewhere (software, virtual displays) wait for the next
// sixtieth of a second, counted from a fixed start so that rounding does not add up.
void Pace(const WindowState& state, double frameStart, double& nextFrame) {
    // A frame far shorter than a refresh means the driver ignores vsync: pace it here after all.
    if (state.presenter->Paced() && Now() - frameStart > 0.004) return;
    nextFrame = std::max(nextFrame + 1.0 / 60, Now() - 1.0 / 60);
    // A sleep to the microsecond, not SDL's whole milliseconds: cut to milliseconds, frames came up to a
    // millisecond early and then late, which showed as uneven frame intervals.
    const double wait = nextFrame - Now();
    if (wait > 0.0002) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void RunLoop(const AppOptions& options, WindowState& state, qe::World& world) {
    qe::MarkFrameThread();
    auto& graphics = qe::RenderSystem::Of(world);
    qe::DrawList list;
    StatsWindow stats;
    double last = Now(), nextFrame = last;
    bool presented = false;
    // $QUORREL_FRAME_LOG names a file that gets the time of every presented frame (milliseconds, one a
    // line): bench/whole_game.sh reads frame intervals from it.
    std::unique_ptr<FILE, int (*)(FILE*)> frameLog(nullptr, &std::fclose);
    if (const char* path = std::getenv("QUORREL_FRAME_LOG")) frameLog.reset(std::fopen(path, "w"));
    const uint64_t frameLimit = options.frames ? static_cast<uint64_t>(*options.frames) : UINT64_MAX;
    while (!state.quit && !world.QuitRequested() && world.Time().frameCount < frameLimit) {
        const double frameStart = Now();
        PumpEvents(state, world);
        // Frame order: events -> fixed steps owed for the real time gone by (paused without focus) -> draw.
        if (state.focused) world.Advance(frameStart - last);
        last = frameStart;
        const double updated = Now();
        list.SetHeld(state.presenter->Held());
        graphics.BuildFrame(world, list);
        if (state.showStats) DrawStatsOverlay(list, graphics.Fonts(), stats.shown, graphics.Viewport().y / 1080.0f);
        state.presenter->Present(list, graphics.Textures(), graphics.FrameClearColor(world));
        const double drawn = Now();
        Pace(state, frameStart, nextFrame);
        // Stamped as the frame is handed to the window system: how long the display server then takes
        // to show it is its own business.
        if (frameLog) std::fprintf(frameLog.get(), "%.3f\n", Now() * 1000);
        state.presenter->Show();
        if (!presented) OnFirstFrame(options, world);
        presented = true;
        stats.Add(updated - frameStart, drawn - updated, world, list);
    }
}

}  // namespace

// Key and button bindings live beside the save as input.json; the defaults are written there the first
// time so a player can edit them.
static void LoadBindings(const AppOptions& options, qe::World& world) {
    const auto file = ResolveDataDirectory(options.dataDir) / "input.json";
    auto& bindings = qe::InputSystem::Of(world).Bindings();
    std::error_code ec;
    if (std::filesystem::exists(file, ec))
        bindings.Load(file);
    else
        bindings.Save(file);
}

int RunWindow(const AppOptions& options, qe::World& world) {
    WindowState state;
    LoadBindings(options, world);
    if (!Open(options, state)) return 1;
    UpdateDisplay(state, world);
    RunLoop(options, state, world);
    world.Quit();
    state.presenter.reset();
    SDL_DestroyWindow(state.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    return 0;
}
