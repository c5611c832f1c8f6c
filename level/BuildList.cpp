/*
 * Fills the scene manager with the game's scenes. Content and templates are registered first, then
 * the title, loading and world map builders, and last the level, enemy test, theme test and boss
 * sets, which add their own scenes.
 */
#include "level/BuildList.h"

#include "bosses/BossScenes.h"
#include "core/GameContent.h"
#include "core/StartUp.h"
#include "enemies/EnemyTestScenes.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "level/LevelScenes.h"
#include "level/LevelTemplates.h"
#include "level/LoadingScreen.h"
#include "level/ThemeTestScenes.h"
#include "level/TitleFlow.h"
#include "meta/WorldMapManager.h"
#include "presentation/TitleScreen.h"

void RegisterBuildList(qe::SceneManager& scenes) {
    GameContent::Register();
    RegisterLevelTemplates();
    WorldMapManager::RegisterTemplates();
    // The lambda is only a recipe: its objects are made in the world it is handed, process objects
    // ahead of the title screen and its flow.
    scenes.Register("Menu", 0, {[](qe::World& world) {
                        StartUp::CreateProcessObjects(world);
                        world.CreateObject("Menu");
                        BuildTitleScreen(world);
                        AddTitleFlow(world);
                    }});
    scenes.Register("LoadingScreenCustom", 1, {BuildLoadingScreen});
    scenes.Register("WorldMap", 2, {WorldMapManager::Build});
    LevelScenes::Register(scenes);
    EnemyTestScenes::Register(scenes);
    ThemeTestScenes::Register(scenes);
    BossScenes::Register(scenes);
}
