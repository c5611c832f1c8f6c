#include "level/QuitGame.h"

#include "core/UtilsLocal.h"
#include "engine/World.h"
#include "engine/input/BackKey.h"
#include "engine/input/InputQuery.h"
#include "engine/input/InputSystem.h"
#include "kit/LoadingSceneManager.h"
#include "level/DialogManager.h"
#include "level/ManagerClickDialog.h"

void QuitGame::OnCreate() {
    if (auto* input = GetWorld().GetSystem<qe::InputSystem>()) qe::BackKey::Bind(input->Bindings());
}

void QuitGame::OnUpdate() {
    qe::InputQuery* input = qe::InputQuery::Find(GetWorld());
    const bool held = input && input->GetButton(kBackButton);
    const bool pressed = held && !_wasHeld;
    _wasHeld = held;
    if (!held) return;
    const auto& scene = GetWorld().Scenes().ActiveName();
    if (scene == UtilsLocal::SCENE_MENU) {
        if (DialogManager* dialog = exitDialog.Get(); dialog && !dialog->IsShown()) dialog->ShowDialog();
    }
    if (!pressed) return;
    if (++_counter > 1) return;
    StartRoutine(ClearCounter());
    OnPress();
}

void QuitGame::OnPress() {
    if (ManagerClickDialog::countClick == 0 && GetWorld().Scenes().ActiveName() == UtilsLocal::SCENE_WORLD_MAP)
        kit::LoadingSceneManager::LoadScene(UtilsLocal::SCENE_MENU);
}

qe::Routine QuitGame::ClearCounter() {
    co_await qe::WaitRealtime(kRepeatSeconds);
    _counter = 0;
}

void QuitGame::BackMenu() { GetWorld().Scenes().Load(UtilsLocal::SCENE_MENU); }

void QuitGame::ButtonQuit() { GetWorld().Quit(); }
