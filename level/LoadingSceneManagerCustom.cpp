/*
 * Puts a tip on the screen before the base loading manager starts, then begins the load and holds
 * activation back for LoadCompleteDelay.
 */
#include "level/LoadingSceneManagerCustom.h"

#include <string>

#include "core/UtilsLocal.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/ui/UiText.h"

std::string LoadingSceneManagerCustom::DrawTip() {
    const int index = qe::Random::Range(0, static_cast<int>(UtilsLocal::Tips.size()));
    return "Tip: " + std::string(UtilsLocal::Tips[static_cast<size_t>(index)]);
}

void LoadingSceneManagerCustom::OnStart() {
    if (qe::UiText* tip = textTips.Get()) tip->text = DrawTip();
    kit::LoadingSceneManager::OnStart();
}

qe::Routine LoadingSceneManagerCustom::LoadAsynchronously() {
    if (qe::UiText* label = loadingText.Get()) label->text = _loadingTextValue;
    auto load = BeginLoad();
    if (!load) co_return;
    // Waits on real time, so a time scale of 0 left by a paused level does not hold the loading
    // screen up.
    co_await qe::WaitRealtime(LoadCompleteDelay);
    load->allowActivation = true;
}
