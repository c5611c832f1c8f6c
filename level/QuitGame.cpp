#include "level/QuitGame.h"

#include "core/UtilsLocal.h"
#include "engine/World.h"
#include "engine/input/BackKey.h"
#include "engine/input/InputQuery.h"
#include "engine/input/InputSystem.h"
#include "kit/LoadingSceneManager.h"
#include "level/DialogManager.h"
#include "level/ManagerClickDialog.h"
#include "level/PopupManager.h"

void QuitGame::OnCreate() {
    if (auto* input = GetWorld().GetSystem<qe::InputSystem>()) qe::BackKey::Bind(input->Bindings());
}

void QuitGame::OnUpdate() {
    qe::InputQuery* input = qe::InputQuery::Find(GetWorld());
    const bool held = input && input->GetButton(kBackButton);
    const bool pressed = held && !_wasHeld;
    _wasHeld = held;
    // Only a new press acts, and only when no dialog or popup was open: the back key closes those first.
    // (Acting while held would open the exit dialog again the moment the same press closed it.)
    if (!pressed || !PopupManager::BackIsForScene(GetWorld())) return;
    if (++_counter > 1) return;
    StartRoutine(ClearCounter());
    OnPress();
}

void QuitGame::OnPress() {
    const auto& scene = GetWorld().Scenes().ActiveName();
    if (scene == UtilsLocal::SCENE_MENU) {
        if (DialogManager* dialog = exitDialog.Get(); dialog && !dialog->IsShown()) dialog->ShowDialog();
        return;
    }
    if (ManagerClickDialog::countClick == 0 && scene == UtilsLocal::SCENE_WORLD_MAP)
        kit::LoadingSceneManager::LoadScene(UtilsLocal::SCENE_MENU);
}

qe::Routine QuitGame::ClearCounter() {
    co_await qe::WaitRealtime(kRepeatSeconds);
    _counter = 0;
}

void QuitGame::BackMenu() { GetWorld().Scenes().Load(UtilsLocal::SCENE_MENU); }

void QuitGame::ButtonQuit() { GetWorld().Quit(); }
