#include "level/BuildList.h"

#include "core/StartUp.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "presentation/TitleScreen.h"

void RegisterBuildList(qe::SceneManager& scenes) {
    scenes.Register("Menu", 0, {[](qe::World& world) {
                        StartUp::CreateProcessObjects(world);
                        world.CreateObject("Menu");
                        BuildTitleScreen(world);
                    }});
    scenes.Register("LoadingScreenCustom", 1, {[](qe::World& world) { world.CreateObject("LoadingScreen"); }});
    scenes.Register("WorldMap", 2, {[](qe::World& world) { world.CreateObject("WorldMap"); }});
}
