/*
 * Hands a scene name over in a static string, which outlives the change to the loading scene.
 * There the manager's routine waits for the opening fade, starts the background load with
 * activation held back, and allows it after two more waits. Each update copies the state of the
 * load to the progress bar.
 */
#include "kit/LoadingSceneManager.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace kit {

void LoadingSceneManager::LoadScene(std::string_view sceneToLoad) {
    SceneToLoad = std::string(sceneToLoad);
    if (qe::World::HasCurrent()) qe::World::Current().Scenes().Load(LoadingScreenSceneName);
}

void LoadingSceneManager::OnStart() {
    if (qe::UiText* label = loadingText.Get()) _loadingTextValue = label->text;
    if (!SceneToLoad.empty()) StartRoutine(LoadAsynchronously());
}

void LoadingSceneManager::OnUpdate() {
    qe::UiImage* bar = loadingProgressBar.Get();
    if (!bar) return;
    // Progress holds at 0.9 while activation waits; show the wait as the last stretch of the bar.
    bar->fillFraction = _load ? (_load->allowActivation ? 1.0f : _load->Progress()) : 0.0f;
}

std::shared_ptr<qe::SceneLoad> LoadingSceneManager::BeginLoad() {
    // Taking the name also empties it, so one request starts one load.
    const std::string target = std::exchange(SceneToLoad, {});
    if (target.empty()) return nullptr;
    _load = GetWorld().Scenes().LoadAsync(target);
    if (_load) _load->allowActivation = false;
    return _load;
}

qe::Routine LoadingSceneManager::LoadAsynchronously() {
    if (qe::UiText* label = loadingText.Get()) label->text = _loadingTextValue;
    // Real-time waits keep running when game time is slowed or stopped.
    co_await qe::WaitRealtime(startFadeDuration);
    auto load = BeginLoad();
    if (!load) co_return;
    co_await qe::WaitRealtime(LoadCompleteDelay);
    co_await qe::WaitRealtime(exitFadeDuration);
    // With the default delays this comes 0.7 seconds after the load began, however far it has got.
    load->allowActivation = true;
}

}  // namespace kit
