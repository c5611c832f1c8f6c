/*
 * Opens LevelName by way of the loading screen, or reloads the active scene directly without it.
 */
#include "kit/LevelSelector.h"

#include "engine/World.h"
#include "kit/LoadingSceneManager.h"

namespace kit {

void LevelSelector::GoToLevel() { LoadingSceneManager::LoadScene(LevelName); }

void LevelSelector::RestartLevel() {
    auto& scenes = GetWorld().Scenes();
    scenes.Load(scenes.ActiveName());
}

}  // namespace kit
