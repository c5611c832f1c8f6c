#include "level/LevelLeave.h"

#include "core/UtilsLocal.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "kit/EngineEvent.h"
#include "level/LoadingSceneRandom.h"

void LevelLeave::CoverThen(void (LevelLeave::*load)()) {
    // The scene is already being left: a second press must not schedule a second load.
    if (_leaving) return;
    _leaving = true;
    qe::Time::SetScale(1);
    LoadingSceneRandom* transition = LoadingSceneRandom::Instance();
    if (!transition) transition = &LoadingSceneRandom::Create(GetWorld());
    // The cover belongs to another object; this button may be gone by the time it has closed.
    transition->ShowAnim(LoadingType::Int, [self = qe::Ref<LevelLeave>(this), load] {
        if (LevelLeave* button = self.Get()) button->Schedule(load, kLoadDelay);
    });
}

void LevelLeave::GoToLevel() { CoverThen(&LevelLeave::LoadSceneMenu); }

void LevelLeave::RestartLevel() { CoverThen(&LevelLeave::LoadScene); }

void LevelLeave::LoadSceneMenu() {
    qe::Time::SetScale(1);
    GetWorld().Scenes().Load(UtilsLocal::SCENE_WORLD_MAP);
}

void LevelLeave::LoadScene() {
    kit::EngineEvent::Trigger(kit::EngineEventType::UnPause);
    auto& scenes = GetWorld().Scenes();
    scenes.Load(scenes.ActiveName());
}
