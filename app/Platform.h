#pragma once
#include <filesystem>
#include <optional>

// Where the save lives: --data-dir, else the user's data folder for the game
// ($XDG_DATA_HOME/quorrel on Linux, the app's internal storage on Android).
std::filesystem::path ResolveDataDirectory(const std::optional<std::filesystem::path>& requested);
