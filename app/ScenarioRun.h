#pragma once
#include <filesystem>
#include <optional>

struct AppOptions;
namespace qe {
class World;
}

// --scenario: reads the file (a malformed one is refused, exit 2, before anything runs), writes its leading
// "set store" lines, starts the first scene and runs the lines on the simulated clock. Exit 0 when every
// line held; otherwise "FILE:LINE: <line>: <what was seen instead>" on stderr and exit 1.
int RunScenario(const AppOptions& options, qe::World& world);

// A fresh folder for the save of a scenario run that names none, so runs never touch a player's save and
// always start as a first launch. Removed when the value is destroyed.
class ScenarioScratch final {
public:
    ScenarioScratch();
    ~ScenarioScratch();
    ScenarioScratch(const ScenarioScratch&) = delete;
    ScenarioScratch& operator=(const ScenarioScratch&) = delete;
    const std::optional<std::filesystem::path>& Dir() const { return _dir; }

private:
    std::optional<std::filesystem::path> _dir;
};
