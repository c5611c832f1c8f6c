#include "level/LevelScenes.h"

#include <cstdio>
#include <string>

#include "core/UtilsLocal.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "level/LevelScene.h"

std::vector<int> LevelScenes::Shipped(const std::filesystem::path& assets) {
    std::vector<int> levels;
    std::error_code error;
    for (int n = 1; n <= kLastNormalLevel; ++n) {
        char stem[32];
        std::snprintf(stem, sizeof stem, "levels/level%02d", n);
        const std::string name = stem;
        if (std::filesystem::is_regular_file(assets / (name + ".tmx"), error) ||
            std::filesystem::is_regular_file(assets / (name + ".tmj"), error))
            levels.push_back(n);
    }
    return levels;
}

void LevelScenes::Register(qe::SceneManager& scenes) {
    for (int n : Shipped(qe::Resources::Root())) {
        // The map is looked up when the scene loads, so that it finds whichever form is there then.
        scenes.Register(std::string(UtilsLocal::SCENE_LEVEL) + std::to_string(n), n + UtilsLocal::LevelIgnored,
                        {[n](qe::World& world) { LevelScene::Build(world, LevelScene::MapOf(n)); }});
    }
    // A flat yard with one of every pickup, for tests and scenarios; not on the map.
    scenes.Register(kPickupYard, kPickupYardIndex,
                    {[](qe::World& world) { LevelScene::Build(world, "levels/pickup_yard.tmj"); }});
}
