#include "level/GameManagerCustom.h"

#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "engine/EventBus.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "kit/Checkpoint.h"
#include "kit/GUIManager.h"
#include "kit/LevelManager.h"
#include "level/ButtonDefinition.h"
#include "level/GUIManagerCustom.h"

void GameManagerCustom::OnCreate() {
    kit::GameManager::OnCreate();
    qe::SceneSingleton<GameManagerCustom>::Claim(this);
}

void GameManagerCustom::OnStart() { ShowMission(); }

void GameManagerCustom::OnEnable() {
    kit::GameManager::OnEnable();
    DelegateManager::dlgWinLose.Add(this, &GameManagerCustom::HandleWinLose);
    qe::EventBus::Listen<ItemsEvent>(this, &GameManagerCustom::OnItemsEvent);
    qe::EventBus::Listen<CustomGameEvent>(this, &GameManagerCustom::OnCustomGameEvent);
}

void GameManagerCustom::OnDisable() {
    kit::GameManager::OnDisable();
    DelegateManager::dlgWinLose.Remove(this, &GameManagerCustom::HandleWinLose);
    qe::EventBus::StopListening<ItemsEvent>(this);
    qe::EventBus::StopListening<CustomGameEvent>(this);
}

void GameManagerCustom::Pause(kit::PauseMethods method) {
    if (isOverride) kit::GameManager::Pause(method);
    if (qe::Time::Scale() > 0) {
        Paused = true;
        if (method == kit::PauseMethods::PauseMenu && kit::GUIManager::Instance()) SetPause();
    } else {
        UnPause(kit::PauseMethods::PauseMenu);
    }
    if (kit::LevelManager* level = kit::LevelManager::Instance()) level->TogglePlayersPause();
}

void GameManagerCustom::SetPause() {
    SetTimeScale(0);
    pauseMenuOpen = true;
}

void GameManagerCustom::UnPause(kit::PauseMethods /*method*/) {
    if (isOverride) kit::GameManager::UnPause(kit::PauseMethods::PauseMenu);
    ResetTimeScale();
    Paused = false;
    pauseMenuOpen = false;
}

void GameManagerCustom::SetSword(int swords) {
    Swords = swords;
    if (GUIManagerCustom* gui = GUIManagerCustom::Instance()) gui->UpdateSword(Swords);
}

void GameManagerCustom::AddSword(int swords) { SetSword(Swords + swords); }

void GameManagerCustom::AddStar(int stars) {
    Stars += stars;
    if (GUIManagerCustom* gui = GUIManagerCustom::Instance()) gui->ShowStarEffect(Stars);
}

void GameManagerCustom::HandleWinLose(bool state) {
    if (!state) StartRoutine(HandleRevive());
}

qe::Routine GameManagerCustom::HandleRevive() {
    co_await qe::Wait(1.0f);
    kit::LevelManager* level = kit::LevelManager::Instance();
    if (level && level->CurrentCheckpoint && !level->Players.empty()) {
        level->CurrentCheckpoint->SpawnPlayer(*level->Players.front());
        isPlayerDead = false;
    } else {
        ButtonDefinition::ButtonReplay();
    }
}

void GameManagerCustom::ShowMission() {
    const int row = DataManager::LevelSelect == 0 ? 0 : DataManager::LevelSelect - 1;
    DataManager* data = DataManager::Instance();
    if (!data || row < 0 || row >= static_cast<int>(data->ListLevelData.size())) return;
    const LevelData& level = data->ListLevelData[static_cast<size_t>(row)];
    txtMission1 = level.mission1;
    txtMission2 = level.mission2;
    txtMission3 = level.mission3;
    if (qe::UiText* t = labelMission1.Get()) t->text = txtMission1;
    if (qe::UiText* t = labelMission2.Get()) t->text = txtMission2;
    if (qe::UiText* t = labelMission3.Get()) t->text = txtMission3;
}

void GameManagerCustom::OnItemsEvent(ItemsEvent event) {
    switch (event.itemsType) {
        case ItemsType::Sword:
            AddSword(event.NumberItems);
            break;
        case ItemsType::Star:
            AddStar(event.NumberItems);
            break;
        case ItemsType::Coin:
            AddCoins(event.NumberItems);
            break;
        case ItemsType::BoxChallenge:
            break;
    }
}

void GameManagerCustom::OnCustomGameEvent(CustomGameEvent /*event*/) {}

void GameManagerCustom::OnEngineEvent(kit::EngineEvent event) {
    if (event.EventType != kit::EngineEventType::Pause && event.EventType != kit::EngineEventType::UnPause) return;
    if (isOverride) {
        if (event.EventType == kit::EngineEventType::Pause)
            kit::GameManager::Pause();
        else
            kit::GameManager::UnPause();
    }
    if (event.EventType == kit::EngineEventType::Pause)
        Pause(kit::PauseMethods::PauseMenu);
    else
        UnPause(kit::PauseMethods::PauseMenu);
}
