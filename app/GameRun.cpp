#include "app/GameRun.h"

#include <cstdio>
#include <iostream>

#include "app/AppOptions.h"
#include "app/EngineSystems.h"
#include "app/Platform.h"
#include "app/Replay.h"
#include "app/ScenarioRun.h"
#include "app/Screenshot.h"
#include "app/TouchReplay.h"
#include "app/WindowRunner.h"
#include "core/ConnectData.h"
#include "core/DataTableError.h"
#include "core/GameSettings.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SqliteStore.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "level/BuildList.h"
#include "level/LevelReplay.h"
#include "level/ReplayFile.h"
#include "services/AdsDebugKeys.h"
#include "services/ServicesStartup.h"
#include "services/UiAdOverlay.h"

namespace {

bool OpenStore(const AppOptions& options) {
    const auto dir = ResolveDataDirectory(options.dataDir);
    qe::Store::Use(qe::SqliteStore::Open(dir / "quorrel.db"));
    return true;
}

int RunHeadless(const AppOptions& options, qe::World& world) {
    const int frames = options.frames.value_or(600);
    for (int i = 0; i < frames && !world.QuitRequested(); ++i) world.Tick();
    return 0;
}

int RunWorld(const AppOptions& options) {
    // A scenario is read first: a malformed one is turned away before anything starts.
    std::optional<ScenarioScript> scenario;
    if (options.scenario && !(scenario = ReadScenario(*options.scenario))) return 2;
    qe::World world;
    InstallEngineSystems(world, !options.headless && !options.screenshot && !options.mute);
    // The settings popup rebinds into the file the window run reads; the stored settings apply from the start.
    qe::InputSystem::Of(world).bindingsFile = ResolveDataDirectory(options.dataDir) / "input.json";
    GameSettings::Apply(world);
    if (scenario)
        StartScenarioServices(options, world, *scenario);
    else
        ServicesStartup::Start(world, ResolveDataDirectory(options.dataDir), options.remoteConfig,
                               options.headless || options.screenshot ? nullptr : UiAdOverlay::Create(world));
    if (!options.headless && !options.screenshot) AdsDebugKeys::Install(world);
    RegisterBuildList(world.Scenes());
    if (options.playReplay) return PlayReplay(options, world);
    if (scenario) {
        const int code = RunScenario(options, world, std::move(*scenario));
        world.Quit();
        return code;
    }
    AppOptions run = options;
    std::optional<ReplayHandOver> handOver;
    std::optional<int> heroLevel;
    if (options.touchReplay) {
        // The touched run starts like the recorded one: its level, its seed, its hand-over values.
        std::string error;
        auto touched = ReplayFile::Load(*options.touchReplay, &error);
        if (!touched) {
            std::cerr << "quorrel: " << options.touchReplay->string() << ": " << error << "\n";
            return 2;
        }
        run.scene = touched->scene;
        run.seed = touched->seed;
        run.seedGiven = true;
        LevelReplay::ApplyHandOver(*touched);
        handOver = touched->handOver;
        heroLevel = touched->heroLevel;
        world.AddSystem<TouchReplay>(std::move(*touched));
    }
    ReplayRecording recording(run, world);
    recording.SetHandOver(handOver, heroLevel);
    if (!world.Scenes().Load(run.scene)) {
        std::cerr << "quorrel: unknown scene '" << options.scene << "'\n";
        return 2;
    }
    LevelReplay::ApplyHero(world, heroLevel);
    const int code = run.screenshot ? RunScreenshot(run, world)
                     : run.headless ? RunHeadless(run, world)
                                    : RunWindow(run, world);
    world.Quit();
    return code;
}

}  // namespace

int RunGame(const AppOptions& given) {
    // A scenario without a save folder plays on a fresh one: a first launch, and the player's save untouched.
    std::optional<ScenarioScratch> scratch;
    AppOptions options = given;
    if (options.scenario && !options.dataDir) {
        scratch.emplace();
        if (!scratch->Dir()) {
            std::cerr << "quorrel: cannot make a folder for the scenario's save\n";
            return 2;
        }
        options.dataDir = scratch->Dir();
    }
    // Scenarios repeat exactly: the same seed every run unless one is asked for.
    if (options.scenario && !options.seedGiven) {
        options.seed = 1;
        options.seedGiven = true;
    }
    const auto assets = qe::Resources::LocateRoot(options.executable, options.assetsDir);
    if (!assets) {
        std::cerr << "quorrel: cannot find the assets folder (use --assets DIR)\n";
        return 2;
    }
    qe::Resources::SetRoot(*assets);
    OpenStore(options);
    if (options.storeDump) {
        std::cout << qe::Store::Dump();
        return 0;
    }
    if (options.analyticsDump) {
        std::cout << ServicesStartup::AnalyticsDump(ResolveDataDirectory(options.dataDir) / "quorrel.db");
        return 0;
    }
    if (options.wipeSave) ConnectData::WipeSave();
    qe::Random::Seed(options.seedGiven ? options.seed : static_cast<uint32_t>(std::random_device{}()));

    int code = 0;
    try {
        code = RunWorld(options);
    } catch (const DataTableError& error) {
        // A shipped table that does not read is a broken install, not a player's fault: say which file.
        std::cerr << "quorrel: " << error.what() << "\n";
        code = 3;
    }
    // The save is closed here, while the log and everything it needs still exist.
    qe::Store::Use(nullptr);
    return code;
}