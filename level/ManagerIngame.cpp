/*
 * Prepares a level scene in two steps: OnCreate sets up input and decides whether the scene's own
 * data objects stay, and OnStart clears the loading cover in normal play.
 */
#include "level/ManagerIngame.h"

#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "kit/InputManager.h"
#include "level/LoadingSceneRandom.h"
#include "modes/MenuPVPManager.h"

void ManagerIngame::OnCreate() {
    Claim(this);
    if (kit::InputManager* input = kit::InputManager::Instance()) input->autoMobileDetection = true;
    if (qe::SceneObject* data = DataManagers.Get()) {
        // A nonzero flag means these objects are not needed and are destroyed; at 0 they are
        // switched on.
        if (qe::Store::GetInt(UtilsLocal::TUT_WELCOME) != 0)
            data->Destroy();
        else
            data->SetLive(true);
    }
}

void ManagerIngame::OnStart() {
    // A normal level opens with the uncover transition; a scene without one drops its loading overlay.
    if (MenuPVPManager::PVPMode != PlayMode::PlayNormal) return;
    if (LoadingSceneRandom* transition = LoadingSceneRandom::Instance())
        transition->ShowAnim(LoadingType::Out, {});
    else if (qe::SceneObject* overlay = loading.Get())
        overlay->SetLive(false);
}

void ManagerIngame::ResetControl() {
    if (kit::InputManager* input = kit::InputManager::Instance()) input->ResetMovement();
}
