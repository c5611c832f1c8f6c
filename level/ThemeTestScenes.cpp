#include "level/ThemeTestScenes.h"

#include <cctype>
#include <string>

#include "engine/SceneManager.h"
#include "level/LevelScene.h"

void ThemeTestScenes::Register(qe::SceneManager& scenes) {
    int index = kFirstIndex;
    for (const std::string_view theme : kThemes) {
        std::string file(theme);
        for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Paths are relative to the assets folder; the test maps sit beside it in the source tree.
        const std::string map = "../tests/levels/theme_" + file + ".tmj";
        scenes.Register("Theme " + std::string(theme), index++,
                        {[map](qe::World& world) { LevelScene::Build(world, map); }});
    }
}
