/*
 * Puts the statics and process-wide singletons that the game's code shares back to a known start.
 * ResetGameStatics drops the singleton instances first, then empties the listener hubs and lists
 * and returns counters and flags to zero or false. The hero combat fixture calls it before it
 * loads a level and again after the level is torn down.
 */
#pragma once
#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/Relay.h"
#include "engine/Singleton.h"
#include "kit/LoadingSceneManager.h"
#include "level/ButtonCompletelevel.h"
#include "level/ButtonCreateCheckpoint.h"
#include "level/ClickDupDialogFix.h"
#include "level/DialogRevivePlayer.h"
#include "level/GameManagerCustom.h"
#include "level/ManagerClickDialog.h"
#include "level/VictoryPoint.h"
#include "tutorials/TutorialCheckpoint.h"

// The game keeps some state in statics and process-wide singletons; scene tests start each case without it.
inline void ResetGameStatics() {
    qe::ProcessSingleton<ConnectData>::ResetInstance();
    qe::ProcessSingleton<DataManager>::ResetInstance();
    qe::ProcessSingleton<DelegateManager>::ResetInstance();
    // DelegateManager is handled twice: its instance above, and here through a static call that
    // needs no instance.
    DelegateManager::ClearAll();
    Relay::ClearAll();
    ClickDupDialogFix::Release();
    // Plain statics outlive any world, so a new one that a level changes needs a line here, or the
    // outcome of a test starts to depend on which ran before it.
    ManagerClickDialog::countClick = 0;
    kit::LoadingSceneManager::SceneToLoad.clear();
    DataManager::LevelSelect = 0;
    DataManager::GoldLevel = DataManager::GemLevel = DataManager::RewardLevel = 0;
    DataManager::IsReplay = DataManager::isWin = false;
    DataManager::typeMission = DataManager::amountMission3 = 0;
    DataManager::listCP.clear();
    GameManagerCustom::numRevive = 0;
    VictoryPoint::isWin = VictoryPoint::isDeadByAbyss = false;
    ButtonCreateCheckpoint::isChecked = false;
    ButtonCompletelevel::useSkipLevel = false;
    DialogRevivePlayer::isRetrive = false;
    TutorialCheckpoint::isLevelTuts = false;
    TutorialCheckpoint::showLastPanel = nullptr;
}
