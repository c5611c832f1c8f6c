/*
 * Registers the boss scenes and builds the test arenas. Register ties each scene name and build
 * index to a builder that the scene manager is given, and the test entries all go through
 * BuildArena with their map path. BuildArena uses the BossWiring components found in the world to
 * choose the name it passes to the HUD.
 */
#include "bosses/BossScenes.h"

#include "bosses/BossWiring.h"
#include "core/UtilsLocal.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "level/GUIManagerCustom.h"
#include "level/LevelScene.h"

const std::vector<BossScenes::Arena>& BossScenes::TestArenas() {
    static const std::vector<Arena> arenas = {
        {"BossTest Forest", "levels/bosses/forest.tmj"},      {"BossTest Level 20", "levels/level20.tmj"},
        {"BossTest Island", "levels/bosses/island.tmj"},      {"BossTest Forest5", "levels/bosses/forest5.tmj"},
        {"BossTest Desert", "levels/bosses/desert.tmj"},      {"BossTest Frog", "levels/bosses/frog.tmj"},
        {"BossTest Winter", "levels/bosses/winter.tmj"},      {"BossTest Flying", "levels/bosses/flying.tmj"},
        {"BossTest Level 100", "levels/bosses/level100.tmj"}, {"BossTest Level 140", "levels/bosses/level140.tmj"},
    };
    return arenas;
}

void BossScenes::Register(qe::SceneManager& scenes) {
    constexpr int kLevel = 20;
    scenes.Register(std::string(UtilsLocal::SCENE_LEVEL) + std::to_string(kLevel), kLevel + UtilsLocal::LevelIgnored,
                    {[](qe::World& world) { LevelScene::Build(world, LevelScene::MapOf(kLevel)); }});
    // Indices follow the table's order, 500 for the first arena up to 509 for the tenth, so
    // inserting a row in the middle renumbers those after it.
    int index = kFirstTestIndex;
    for (const Arena& arena : TestArenas()) {
        const std::string map = arena.map;
        scenes.Register(arena.scene, index++, {[map](qe::World& world) { BuildArena(world, map); }});
    }
}

void BossScenes::BuildArena(qe::World& world, const std::string& map) {
    if (LevelScene::Build(world, map)) return;
    GUIManagerCustom* gui = GUIManagerCustom::Instance();
    if (!gui) return;
    // The boss that opens the fight names it; a second stage waits inactive and comes after the first.
    const BossWiring* first = nullptr;
    // A live boss replaces a waiting one, but never another live one: with a sleeping second stage
    // found first and a live first stage next, the live one wins.
    for (const BossWiring* wiring : world.FindAll<BossWiring>(true))
        if (!first || (wiring->Owner().IsLiveInTree() && !first->Owner().IsLiveInTree())) first = wiring;
    gui->MarkBossArena(first ? first->bossName : "");
}
