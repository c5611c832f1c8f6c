#include "level/GUIManagerCustom.h"

#include <string>

#include "core/DataManager.h"
#include "core/PlayGameFirstTime.h"
#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "kit/InputManager.h"
#include "level/DialogPause.h"
#include "level/GameManagerCustom.h"
#include "modes/MenuPVPManager.h"

void GUIManagerCustom::OnCreate() {
    kit::GUIManager::OnCreate();
    qe::SceneSingleton<GUIManagerCustom>::Claim(this);
    InitializeGameState();
}

// The game-state initialisation of the level run, which the HUD does when it is created.
void GUIManagerCustom::InitializeGameState() {
    GameManagerCustom* game = GameManagerCustom::Instance();
    if (game) {
        game->Coins = 0;
        game->Stars = 0;
        if (MenuPVPManager::PVPMode == PlayMode::PlayNormal) game->currentLevel = GetWorld().Scenes().ActiveIndex() - 2;
        if (!PlayGameFirstTime::IsPlayFirstTime()) game->Swords = 3;
        game->isPlayerDead = false;
    }
}

void GUIManagerCustom::OnStart() {
    if (DataManager::LevelSelect == 0)
        if (qe::UiButton* b = pauseButton.Get()) b->interactable = false;
    LoadControlMode();
}

void GUIManagerCustom::LoadControlMode() {
    kit::InputManager* input = kit::InputManager::Instance();
    if (!input) return;
    const int mode = qe::Store::GetInt(UtilsLocal::ControlMode);
    input->movementControl = mode <= 1 ? kit::MovementControl::Arrows : kit::MovementControl::Joystick;
}

void GUIManagerCustom::UpdateSword(int swords) {
    if (qe::UiText* t = swordsText.Get()) t->text = std::to_string(swords);
}

void GUIManagerCustom::ShowStarEffect(int /*stars*/) {}
void GUIManagerCustom::AddEffect(int /*amount*/) {}
void GUIManagerCustom::UpdateBullet(int /*count*/) {}
void GUIManagerCustom::UpdateMonster(int /*count*/) {}

void GUIManagerCustom::OnUpdate() {
    GameManagerCustom* game = GameManagerCustom::Instance();
    if (!game) return;
    if (game->Coins != _shownCoins) {
        _shownCoins = game->Coins;
        if (qe::UiText* t = coinsText.Get()) t->text = std::to_string(_shownCoins);
    }
    kit::InputManager* input = kit::InputManager::Instance();
    if (input && input->PauseButton.IsDown()) {
        if (PauseShown())
            OnClickResume();
        else
            OnClickPause();
    }
}

void GUIManagerCustom::OnClickPause() {
    if (DataManager::LevelSelect == 0 && pauseButton && !pauseButton->interactable) return;
    if (GameManagerCustom* game = GameManagerCustom::Instance()) game->Pause(kit::PauseMethods::PauseMenu);
    SetPause(true);
}

void GUIManagerCustom::OnClickResume() {
    if (GameManagerCustom* game = GameManagerCustom::Instance(); game && game->Paused)
        game->UnPause(kit::PauseMethods::PauseMenu);
    if (qe::SceneObject* panel = PauseScreen.Get())
        if (auto* dialog = panel->GetComponent<DialogPause>()) dialog->ButtonResume();
    SetPause(false);
}

void GUIManagerCustom::SetPause(bool state) {
    kit::GUIManager::SetPause(state);
    if (qe::UiText* t = levelText.Get()) t->text = "Level " + std::to_string(std::max(1, DataManager::LevelSelect));
}
