/*
 * Serves the dialog buttons through the current world's scene manager, loading either the world
 * map or the active scene again.
 */
#include "level/ButtonDefinition.h"

#include "core/UtilsLocal.h"
#include "engine/World.h"

void ButtonDefinition::ButtonMenu() { qe::World::Current().Scenes().Load(UtilsLocal::SCENE_WORLD_MAP); }

void ButtonDefinition::ButtonReplay() {
    qe::SceneManager& scenes = qe::World::Current().Scenes();
    scenes.Load(scenes.ActiveIndex());
}
