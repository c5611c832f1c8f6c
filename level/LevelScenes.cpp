#include "level/LevelScenes.h"

#include <string>

#include "core/UtilsLocal.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "level/LevelScene.h"

std::vector<int> LevelScenes::Shipped(const std::filesystem::path& assets) {
    std::vector<int> levels;
    std::error_code error;
    for (int n = 1; n <= kLastNormalLevel; ++n)
        if (std::filesystem::is_regular_file(assets / LevelScene::MapOf(n), error)) levels.push_back(n);
    return levels;
}

void LevelScenes::Register(qe::SceneManager& scenes) {
    for (int n : Shipped(qe::Resources::Root())) {
        const std::string map = LevelScene::MapOf(n);
        scenes.Register(std::string(UtilsLocal::SCENE_LEVEL) + std::to_string(n), n + UtilsLocal::LevelIgnored,
                        {[map](qe::World& world) { LevelScene::Build(world, map); }});
    }
    // A flat yard with one of every pickup, for tests and scenarios; not on the map.
    scenes.Register(kPickupYard, kPickupYardIndex,
                    {[](qe::World& world) { LevelScene::Build(world, "levels/pickup_yard.tmj"); }});
}
