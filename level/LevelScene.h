#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/tiled/TiledMap.h"
#include "engine/tiled/TiledResult.h"

namespace qe {
class World;
}

// Builds a level scene from its map: terrain, objects and the standard rig. A map that cannot be loaded or
// built leaves nothing of the level behind; the scene then shows the error, which is also logged.
class LevelScene final {
public:
    static constexpr const char* kProjectFile = "levels/quorrel.tiled-project";

    // Returns the error, or nothing when the level was built.
    static std::optional<std::string> Build(qe::World& world, std::string_view mapFile);
    // The map as Build reads it, checked against the project and the registered classes, before any object
    // is built; the level checker takes its figures from it.
    static qe::TiledResult<qe::TiledMap> LoadMap(std::string_view mapFile);
    // The map file of normal level n: "levels/level01.tmx" when there is one, else "levels/level01.tmj".
    // The XML form wins because it is what the editor saves by default: a generated JSON map opened and saved
    // by hand becomes a .tmx, and that edit is the one to play. The level checker refuses a level in both forms.
    static std::string MapOf(int level);

private:
    static void ShowError(qe::World& world, const std::string& message);
};
