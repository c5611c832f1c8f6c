/*
 * Turns the command line into an AppOptions and hands it to RunGame, whose result becomes the exit
 * code. Options write straight into the struct's fields, so the initial values there are the
 * defaults. What CLI11 can check is refused before the engine starts; --size goes on as plain
 * text.
 */
#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/AppOptions.h"
#include "app/GameRun.h"

int main(int argc, char** argv) {
    AppOptions options;
    // argc may be 0, and argv[0] is then null, from which no path can be built.
    options.executable = argc > 0 ? argv[0] : "";
    CLI::App app{"Quorrel - a side-scrolling action platformer"};
    app.set_version_flag("--version", std::string("quorrel ") + QUORREL_VERSION);
    app.add_flag("--headless", options.headless, "Run without a window at full speed");
    app.add_option("--scene", options.scene, "Scene to start in")->capture_default_str();
    // Zero is refused. Left out, the field stays empty and the kind of run decides: 600 frames
    // headless, 1 for a replay's screenshot.
    app.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::PositiveNumber);
    // The callback runs only when the option is given, which tells --seed 0 from no seed at all.
    app.add_option("--seed", options.seed, "Seed of the random source, for repeatable runs")
        ->each([&](const std::string&) { options.seedGiven = true; });
    app.add_option("--data-dir", options.dataDir, "Folder of the save (default: the user's data folder)");
    app.add_option("--assets", options.assetsDir, "Folder of the game's assets")->check(CLI::ExistingDirectory);
    app.add_flag("--wipe-save", options.wipeSave, "Delete the whole save before the first scene (development)");
    app.add_flag("--store-dump", options.storeDump,
                 "Print every stored key as key<TAB>type<TAB>value, sorted by key, and exit");
    app.add_option("--screenshot", options.screenshot,
                   "Render the scene offscreen after --frames frames and write this PNG (no display needed)");
    app.add_option("--size", options.size, "Window or screenshot size as WIDTHxHEIGHT");
    app.add_flag("--mute", options.mute, "No sound");
    app.add_option("--remote-config", options.remoteConfig,
                   "Address of the remote-configuration document (https://... or file://... while developing)");
    app.add_flag("--analytics-dump", options.analyticsDump, "Print every recorded analytics event and exit");
    app.add_option("--record-replay", options.recordReplay, "Record the run's input to FILE (a level replay)");
    app.add_option("--play-replay", options.playReplay,
                   "Replay a recorded run headless; exit 0 when it reaches the victory point")
        ->check(CLI::ExistingFile);
    app.add_option("--touch-replay", options.touchReplay,
                   "Play a recorded run's input through the on-screen touch controls (one finger a control) in "
                   "its level, then quit; with --record-replay, what the game read is recorded")
        ->check(CLI::ExistingFile);
    app.add_option("--renderer", options.renderer,
                   "Drawing path of the window: auto, gpu (even on a software GL driver) or cpu")
        ->check(CLI::IsMember({"auto", "gpu", "cpu"}));
    app.add_option("--scenario", options.scenario,
                   "Run a scenario file headless (lines of taps, key presses and checks); exit 0 when every line holds")
        ->check(CLI::ExistingFile);
    // The macro returns from main on --help, --version or a bad argument, so RunGame is not
    // reached then.
    CLI11_PARSE(app, argc, argv);
    // Must come before RunGame, which reads headless to keep the debug keys out of the world.
    if (options.scenario) options.headless = true;
    return RunGame(options);
}
