#pragma once
#include <filesystem>
#include <optional>

#include "scenario/ScenarioScript.h"

struct AppOptions;
namespace qe {
class World;
}

// --scenario, before anything starts: the file read and checked for its shape. A malformed one is reported as
// "FILE:LINE: <line>: <why>" and gives nothing.
std::optional<ScenarioScript> ReadScenario(const std::filesystem::path& file);

// The services of a scenario run: as a window run has them (the house-ad overlays and the ad debug keys), with
// the settings of the save's folder and then the scenario's leading "set service" lines.
void StartScenarioServices(const AppOptions& options, qe::World& world, const ScenarioScript& script);

// Checks what the lines name, writes the leading "set store" lines, starts the first scene and runs the lines
// on the simulated clock. Exit 0 when every line held; otherwise "FILE:LINE: <line>: <what was seen instead>"
// on stderr and exit 1 (2 when a line names something that does not exist).
int RunScenario(const AppOptions& options, qe::World& world, ScenarioScript script);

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
