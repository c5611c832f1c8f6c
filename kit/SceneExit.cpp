/*
 * Leaves the level through LoadingSceneManager to LevelName, or restarts it by loading the active
 * scene directly.
 */
#include "kit/SceneExit.h"

#include "engine/World.h"
#include "kit/LoadingSceneManager.h"

namespace kit {

void SceneExit::GoToLevel() { LoadingSceneManager::LoadScene(LevelName); }

void SceneExit::RestartLevel() {
    auto& scenes = GetWorld().Scenes();
    scenes.Load(scenes.ActiveName());
}

}  // namespace kit
