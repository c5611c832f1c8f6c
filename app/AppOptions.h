#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    std::string scene = "Menu";
    std::optional<int> frames;  // stop after this many frames
    uint32_t seed = 0;
    bool seedGiven = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    bool storeDump = false;
    bool wipeSave = false;                            // development: delete the whole save before the first scene
    std::optional<std::filesystem::path> screenshot;  // draw offscreen, write this PNG and exit
    std::optional<std::string> size;                  // "WIDTHxHEIGHT" of the window or screenshot
    bool mute = false;
    std::optional<std::string> remoteConfig;  // address of the remote-configuration document
    bool analyticsDump = false;
    std::optional<std::filesystem::path> recordReplay;  // write the run's input here when it ends
    std::optional<std::filesystem::path> playReplay;    // replay this recorded run headless and report
    std::optional<std::filesystem::path> touchReplay;   // play this run's input through the touch controls
    std::optional<std::string> renderer;                // "auto", "gpu" or "cpu": which drawing path the window uses
    std::optional<std::filesystem::path> scenario;      // run this scripted flow headless and report
    std::filesystem::path executable;
};
