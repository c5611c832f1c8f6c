#include "enemies/EnemyTestScenes.h"

#include <string>
#include <utility>

#include "engine/SceneManager.h"
#include "level/LevelScene.h"

void EnemyTestScenes::Register(qe::SceneManager& scenes) {
    // Paths are relative to the assets folder; the test maps sit beside it in the source tree.
    const std::pair<const char*, const char*> maps[] = {
        {"Test Walkers", "walkers"},
        {"Test Shooters", "shooters"},
        {"Test Flyers", "flyers"},
        {"Test Traps", "traps"},
        {"Gallery Enemies", "gallery_enemies"},
        {"Gallery Traps", "gallery_traps"},
        {"Gallery Mechanisms", "gallery_mechanisms"},
    };
    int index = kFirstIndex;
    for (const auto& [name, file] : maps) {
        const std::string map = std::string("../tests/levels/") + file + ".tmj";
        scenes.Register(name, index++, {[map](qe::World& world) { LevelScene::Build(world, map); }});
    }
}
