#include "level/LevelSelectorCustom.h"

#include "core/UtilsLocal.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "kit/EngineEvent.h"
#include "level/LoadingSceneRandom.h"

void LevelSelectorCustom::CoverThen(void (LevelSelectorCustom::*load)()) {
    // The scene is already being left: a second press must not schedule a second load.
    if (_leaving) return;
    _leaving = true;
    qe::Time::SetScale(1);
    LoadingSceneRandom* transition = LoadingSceneRandom::Instance();
    if (!transition) transition = &LoadingSceneRandom::Create(GetWorld());
    // The cover belongs to another object; this button may be gone by the time it has closed.
    transition->ShowAnim(LoadingType::Int, [self = qe::Ref<LevelSelectorCustom>(this), load] {
        if (LevelSelectorCustom* button = self.Get()) button->Invoke(load, kLoadDelay);
    });
}

void LevelSelectorCustom::GoToLevel() { CoverThen(&LevelSelectorCustom::LoadSceneMenu); }

void LevelSelectorCustom::RestartLevel() { CoverThen(&LevelSelectorCustom::LoadScene); }

void LevelSelectorCustom::LoadSceneMenu() {
    qe::Time::SetScale(1);
    GetWorld().Scenes().Load(UtilsLocal::SCENE_WORLD_MAP);
}

void LevelSelectorCustom::LoadScene() {
    kit::EngineEvent::Trigger(kit::EngineEventType::UnPause);
    auto& scenes = GetWorld().Scenes();
    scenes.Load(scenes.ActiveName());
}
