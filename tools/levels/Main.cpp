// quorrel-levels: checks every level map with the game's own loader and builders and prints the table of
// levels. Exits 1 when any map has a fault, 2 when it cannot start.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/Resources.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "level/BuildList.h"
#include "tools/levels/LevelChecker.h"
#include "tools/levels/LevelTable.h"

// The root, store, log sink and registration are all set up before the first map is checked, and
// that order must hold because the checker builds maps with the registered classes. CLI11_PARSE
// returns from here by itself on a bad argument or --help.
int main(int argc, char** argv) {
    CLI::App app{"Checks the level maps and prints a table of them"};
    std::optional<std::filesystem::path> assetsDir;
    std::vector<std::string> maps;
    app.add_option("--assets", assetsDir, "The assets folder (default: beside the program or in the source tree)");
    app.add_option("maps", maps, "Maps to check, relative to the assets folder (default: every level and arena)");
    CLI11_PARSE(app, argc, argv);

    const auto root = qe::Resources::LocateRoot(argv[0], assetsDir);
    if (!root) {
        std::cerr << "quorrel-levels: cannot find the assets folder (use --assets DIR)\n";
        return 2;
    }
    qe::Resources::SetRoot(*root);
    qe::Store::Use(std::make_unique<qe::MemoryStore>());
    // The builders log what they refuse; the checker reports the same as faults, once.
    qe::Log::SetSink([](qe::LogLevel, std::string_view) {});
    {
        // This world lives only for the block, to supply the scenes that the registration call
        // takes.
        qe::World registry;
        RegisterBuildList(registry.Scenes());
    }

    std::vector<LevelReport> reports;
    if (maps.empty()) {
        // Normal levels come before bosses, and the table keeps this order.
        for (const char* folder : {"levels", "levels/bosses"})
            for (LevelReport& report : LevelChecker::CheckFolder(folder)) reports.push_back(std::move(report));
    } else {
        for (const std::string& map : maps) reports.push_back(LevelChecker::Check(map));
    }
    std::cout << LevelTable::Format(reports);
    // Naming maps on the command line turns off the count of hand pieces across levels. Warnings
    // do not affect the exit code.
    for (const std::string& warning : LevelTable::Warnings(reports, maps.empty()))
        std::cout << "warning: " << warning << "\n";
    // Counts faults, not faulty maps: two maps checked, one of them with three faults, end in "3
    // faults in 2 maps checked". Faults go to the error stream, apart from the table.
    int faults = 0;
    for (const LevelReport& report : reports)
        for (const std::string& fault : report.faults) {
            std::cerr << "fault: " << fault << "\n";
            ++faults;
        }
    if (faults == 0) {
        std::cout << reports.size() << (reports.size() == 1 ? " map" : " maps") << " checked, no faults\n";
        return 0;
    }
    std::cerr << faults << (faults == 1 ? " fault in " : " faults in ") << reports.size()
              << (reports.size() == 1 ? " map" : " maps") << " checked\n";
    return 1;
}
