/*
 * Prepares a scenario run: reads and parses the script, starts the services with the script's
 * overrides, hands the commands to ScenarioRunner and provides a temporary save folder. The script
 * from ReadScenario goes to StartScenarioServices and then to RunScenario, which moves the
 * commands out of its own copy. The services have to come first, because the runner treats "set
 * service" lines as already applied.
 */
#include "app/ScenarioRun.h"

#include <stdlib.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AppOptions.h"
#include "app/Platform.h"
#include "app/ScenarioRunner.h"
#include "engine/World.h"
#include "scenario/ScenarioScript.h"
#include "services/AdsDebugKeys.h"
#include "services/ServicesStartup.h"
#include "services/UiAdOverlay.h"

namespace fs = std::filesystem;
using Verb = ScenarioCommand::Verb;

namespace {

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char buffer[4096];
    // The last block is usually shorter than the buffer, which makes read() fail while gcount()
    // still counts its bytes; without the second test the end of the file would be lost.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > ScenarioScript::kMaxBytes) break;  // the reader refuses it, naming the size
    }
    return text;
}

}  // namespace

std::optional<ScenarioScript> ReadScenario(const fs::path& file) {
    const auto text = ReadFile(file);
    if (!text) {
        std::cerr << "quorrel: cannot read " << file.string() << "\n";
        return std::nullopt;
    }
    ScenarioScript script = ScenarioScript::Parse(*text);
    if (script.Ok()) return script;
    std::string line;
    std::istringstream lines(*text);
    // Reads as far as the failing line, so that `line` ends up as the text to quote: errorLine 3
    // takes three getline calls.
    for (int i = 0; i < script.errorLine && std::getline(lines, line); ++i) {
    }
    if (line.size() > 200) line = line.substr(0, 200) + "...";
    std::cerr << file.string() << ":" << script.errorLine << ": " << line << ": " << script.error << "\n";
    return std::nullopt;
}

void StartScenarioServices(const AppOptions& options, qe::World& world, const ScenarioScript& script) {
    const fs::path dir = ResolveDataDirectory(options.dataDir);
    ServicesStartup::Launch launch;
    launch.settings = ServiceSettings::Load(dir);
    nlohmann::json overrides = nlohmann::json::object();
    for (const ScenarioCommand& c : script.commands) {
        if (c.verb != Verb::SetService) continue;
        // A value that reads as JSON (a number, true, a quoted text) is taken as such, anything else as a text.
        const auto value = nlohmann::json::parse(c.args[1], nullptr, false);
        // Bad JSON comes back as discarded instead of throwing: 30 becomes a number, hello stays a
        // text. A later line for the same key replaces the earlier one.
        overrides[c.args[0]] = value.is_discarded() ? nlohmann::json(c.args[1]) : value;
    }
    std::vector<std::string> problems;
    if (!overrides.empty()) launch.settings.Apply(overrides.dump(), problems);
    for (const std::string& p : problems) std::cerr << "quorrel: set service: " << p << "\n";
    launch.saveFile = dir / "quorrel.db";
    launch.remoteConfigUrl = options.remoteConfig;
    launch.adView = UiAdOverlay::Create(world);
    ServicesStartup::Install(world, launch);
    AdsDebugKeys::Install(world);
}

int RunScenario(const AppOptions& options, qe::World& world, ScenarioScript script) {
    return ScenarioRunner(options, world, *options.scenario, std::move(script.commands)).Run();
}

ScenarioScratch::ScenarioScratch() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "quorrel-scenario-XXXXXX").string();
    // Without a temp folder the pattern would be a relative path, and mkdtemp would put the folder
    // in the working directory.
    if (ec) return;
    // mkdtemp writes the chosen name over the X's in place, so `pattern` is the real path
    // afterwards. On failure _dir stays empty and the destructor removes nothing.
    if (mkdtemp(pattern.data())) _dir = fs::path(pattern);
}

ScenarioScratch::~ScenarioScratch() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    if (_dir) fs::remove_all(*_dir, ec);
}
