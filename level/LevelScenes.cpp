#include "level/LevelScenes.h"

#include <string>

#include "core/UtilsLocal.h"
#include "engine/SceneManager.h"
#include "level/LevelScene.h"

void LevelScenes::Register(qe::SceneManager& scenes) {
    for (int n = 1; n <= kShippedLevels; ++n) {
        // The map is looked up when the scene loads, so that it finds whichever form is there then.
        scenes.Register(std::string(UtilsLocal::SCENE_LEVEL) + std::to_string(n), n + UtilsLocal::LevelIgnored,
                        {[n](qe::World& world) { LevelScene::Build(world, LevelScene::MapOf(n)); }});
    }
    // A flat yard with one of every pickup, for tests and scenarios; not on the map.
    scenes.Register(kPickupYard, kPickupYardIndex,
                    {[](qe::World& world) { LevelScene::Build(world, "levels/pickup_yard.tmj"); }});
}
