/*
 * Reads the source tree as text and fails when a folder includes from one it must not depend on.
 * The game folders come from the top CMakeLists, so a folder added there is checked with no change
 * here. Each .cpp and .h is read line by line, the first folder of an include is compared with
 * what the including file may use, and offenders are gathered as text. One test runs this on the
 * real tree, the other on a small made-up tree with known offences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// The game folders, as the top CMakeLists lists them for quorrel_game.
std::vector<std::string> GameFolders(const fs::path& root) {
    // Only the line holding the call is read, so the folders must stand on it too. From
    // "quorrel_layer(quorrel_game core level player)" come core, level and player, the last one
    // cut at its bracket. A missing file or call gives an empty list.
    std::ifstream in(root / "CMakeLists.txt");
    std::string line;
    while (std::getline(in, line)) {
        const auto at = line.find("quorrel_layer(quorrel_game");
        if (at == std::string::npos) continue;
        std::istringstream words(line.substr(at + std::string("quorrel_layer(quorrel_game").size()));
        std::vector<std::string> folders;
        for (std::string w; words >> w;) folders.push_back(w.substr(0, w.find(')')));
        return folders;
    }
    return {};
}

// The first folder of a quoted include ("kit" for #include "kit/Health.h"), or "" for any other line.
std::string IncludedFolder(const std::string& line) {
    // Blanks are skipped before and after the #, as the preprocessor does. <vector> has no opening
    // quote and "SDL.h" no slash, so both give "". The slash must come before the closing quote,
    // or one in a trailing comment would count.
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return "";
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return "";
    const size_t slash = line.find('/', i + 1), close = line.find('"', i + 1);
    if (slash == std::string::npos || close == std::string::npos || slash > close) return "";
    return line.substr(i + 1, slash - i - 1);
}

// The folders a source in `folder` may include from; `file` is its name inside the folder.
std::set<std::string> Allowed(const std::string& folder, const std::string& file,
                              const std::vector<std::string>& game) {
    if (folder == "engine") return {"engine"};
    if (folder == "kit") return {"engine", "kit"};
    // The level object registry runs what the folders register and knows none of them.
    if (folder == "level" && (file.rfind("LevelObject", 0) == 0 || file.rfind("LevelScene.", 0) == 0))
        return {"engine", "kit", "level"};
    std::set<std::string> all{"engine", "kit"};
    all.insert(game.begin(), game.end());
    return all;
}

// "engine/World.cpp:12 includes kit/Character.h" for every include that points the wrong way: upward from the
// engine or the kit, into app/ or tests/ from the layers, or from the level object registry into a game folder.
std::vector<std::string> Violations(const fs::path& root) {
    const std::vector<std::string> game = GameFolders(root);
    // The names that count as layers. An include whose first folder is not among them, such as a
    // library's, is passed over, so a new top-level folder has to be added here to be policed.
    std::set<std::string> layers{"engine", "kit", "app", "tests", "bench", "tools"};
    layers.insert(game.begin(), game.end());
    std::vector<std::string> folders{"engine", "kit"};
    folders.insert(folders.end(), game.begin(), game.end());
    std::vector<std::string> found;
    for (const std::string& folder : folders) {
        // A listed folder may be absent, as core is in the made-up tree, and the iterator would
        // throw on it.
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            // generic_string writes forward slashes on every platform, which the expected lines
            // and the prefix test in Allowed count on.
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            const std::set<std::string> allowed =
                Allowed(folder, fs::relative(entry.path(), root / folder).generic_string(), game);
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                const std::string target = IncludedFolder(line);
                if (layers.count(target) && !allowed.count(target))
                    found.push_back(relative + ":" + std::to_string(n) + " includes " +
                                    line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1));
            }
        }
    }
    // Directory order is unspecified, so sorting makes the result comparable. Capitals sort first:
    // engine/World.cpp comes before engine/sub/Deep.h.
    std::sort(found.begin(), found.end());
    return found;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += "\n  " + l;
    return all;
}

// Dependencies point one way: app -> game folders -> kit -> engine.
TEST(LayeringTest, NoSourceIncludesUpwardOrAcrossTheLevelRegistry) {
    const fs::path root = QUORREL_SOURCE_DIR;
    // With an empty list only engine and kit would be walked and game folder names would not count
    // as layers, so the check below could pass having looked at very little.
    ASSERT_FALSE(GameFolders(root).empty()) << "CMakeLists.txt no longer lists the game folders";
    const auto found = Violations(root);
    EXPECT_TRUE(found.empty()) << Joined(found);
}

TEST(LayeringTest, EachKindOfWrongIncludeIsFound) {
    qe::test::ScratchDir tree;
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((tree / file).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Violations reads it.
        std::ofstream(tree / file) << text;
    };
    write("CMakeLists.txt", "quorrel_layer(quorrel_game core level player)\n");
    write("engine/World.cpp", "#include \"engine/World.h\"\n#include <vector>\n#include \"kit/Character.h\"\n");
    write("engine/sub/Deep.h", "  #  include \"player/Coin.h\"\n");
    write("kit/Health.cpp", "#include \"engine/World.h\"\n#include \"kit/Health.h\"\n#include \"core/Data.h\"\n");
    write("level/LevelObjectFactory.cpp", "#include \"kit/Checkpoint.h\"\n#include \"player/Coin.h\"\n");
    // Only the app include is an offence: Hud.cpp is not part of the registry, so it may use
    // player, and "SDL.h" names no folder.
    write("level/Hud.cpp", "#include \"player/Coin.h\"\n#include \"app/Main.h\"\n#include \"SDL.h\"\n");
    write("player/Coin.cpp", "#include \"level/LevelObjectFactory.h\"\n#include \"tests/Fixture.h\"\n");
    EXPECT_EQ(Violations(tree.Path()), (std::vector<std::string>{
                                           "engine/World.cpp:3 includes kit/Character.h",
                                           "engine/sub/Deep.h:1 includes player/Coin.h",
                                           "kit/Health.cpp:3 includes core/Data.h",
                                           "level/Hud.cpp:2 includes app/Main.h",
                                           "level/LevelObjectFactory.cpp:2 includes player/Coin.h",
                                           "player/Coin.cpp:2 includes tests/Fixture.h",
                                       }));
}

}  // namespace
