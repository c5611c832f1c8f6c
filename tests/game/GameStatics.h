#pragma once
#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/Relay.h"
#include "engine/Singleton.h"
#include "kit/LoadingSceneManager.h"
#include "level/ClickDupDialogFix.h"
#include "level/ManagerClickDialog.h"

// The game keeps some state in statics and process-wide singletons; scene tests start each case without it.
inline void ResetGameStatics() {
    qe::ProcessSingleton<ConnectData>::ResetInstance();
    qe::ProcessSingleton<DataManager>::ResetInstance();
    qe::ProcessSingleton<DelegateManager>::ResetInstance();
    DelegateManager::ClearAll();
    Relay::ClearAll();
    ClickDupDialogFix::Release();
    ManagerClickDialog::countClick = 0;
    kit::LoadingSceneManager::SceneToLoad.clear();
    DataManager::LevelSelect = 0;
}
