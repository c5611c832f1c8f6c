#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levels/LevelReport.h"

namespace qe {
struct TiledMap;
struct TiledObject;
class TiledProjectTypes;
}  // namespace qe

// Checks level maps with the game's own loader and object factory: a map passes when the game would load and
// build it, and it is also complete (one spawn, a victory point or a boss, checkpoints numbered in order from
// left to right, every object inside the map and holding only properties its class declares). The game's
// level classes must be registered first (GameContent::Register).
class LevelChecker final {
public:
    // `mapFile` is relative to the assets folder, e.g. "levels/level01.tmj".
    static LevelReport Check(std::string_view mapFile);
    // Every map of `folder` (relative to the assets folder) in either form, sorted, with a fault for a level
    // kept in both forms: the game would play the .tmx and ignore the other.
    static std::vector<LevelReport> CheckFolder(std::string_view folder);

private:
    static void Count(LevelReport& report, const qe::TiledMap& map, const qe::TiledProjectTypes* types);
    static void CheckCheckpoints(LevelReport& report, const qe::TiledMap& map);
    static void CheckPlacement(LevelReport& report, const qe::TiledMap& map);
    static void CheckProperties(LevelReport& report, const qe::TiledMap& map, const qe::TiledProjectTypes& types);
    static void CheckBuild(LevelReport& report);
    static void ReadReplay(LevelReport& report);
    static void ReadObjective(LevelReport& report);
    static std::string At(const LevelReport& report, const qe::TiledObject& object);
};
