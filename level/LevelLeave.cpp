#include "level/LevelLeave.h"

#include "core/UtilsLocal.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "kit/EngineEvent.h"
#include "level/GameManagerCustom.h"
#include "level/LoadingSceneRandom.h"

namespace {

// The chosen scene change, on its own object at the scene's root. It waits on real time, so a pause
// that slipped in under the cover cannot hold it back either.
class PendingLeave final : public qe::Component {
public:
    std::string scene;  // empty: the active scene again

    void Begin() { StartRoutine(LoadLater()); }

private:
    qe::Routine LoadLater() {
        co_await qe::WaitRealtime(LevelLeave::kLoadDelay);
        qe::Time::SetScale(1);
        auto& scenes = GetWorld().Scenes();
        if (scene.empty()) {
            kit::EngineEvent::Trigger(kit::EngineEventType::UnPause);
            scenes.Load(scenes.ActiveName());
        } else {
            scenes.Load(scene);
        }
    }
};

}  // namespace

bool LevelLeave::AnyLeaving(qe::World& world) { return world.FindFirst<PendingLeave>(true) != nullptr; }

void LevelLeave::CoverThen(std::string scene) {
    // The scene is already being left: a second press must not schedule a second load.
    if (_leaving || AnyLeaving(GetWorld())) return;
    _leaving = true;
    qe::Time::SetScale(1);
    if (GameManagerCustom* game = GameManagerCustom::Instance()) game->BeginLeave();
    PendingLeave& pending = GetWorld().CreateObject("PendingLeave").Add<PendingLeave>();
    pending.scene = std::move(scene);
    LoadingSceneRandom* transition = LoadingSceneRandom::Instance();
    if (!transition) transition = &LoadingSceneRandom::Create(GetWorld());
    transition->ShowAnim(LoadingType::Int, [leave = qe::Ref<PendingLeave>(&pending)] {
        if (PendingLeave* p = leave.Get()) p->Begin();
    });
}

void LevelLeave::GoToLevel() { CoverThen(std::string(UtilsLocal::SCENE_WORLD_MAP)); }

void LevelLeave::RestartLevel() { CoverThen({}); }

void LevelLeave::GoToScene(const std::string& scene) { CoverThen(scene); }

void LevelLeave::LoadSceneMenu() {
    qe::Time::SetScale(1);
    GetWorld().Scenes().Load(UtilsLocal::SCENE_WORLD_MAP);
}

void LevelLeave::LoadScene() {
    kit::EngineEvent::Trigger(kit::EngineEventType::UnPause);
    auto& scenes = GetWorld().Scenes();
    scenes.Load(scenes.ActiveName());
}
