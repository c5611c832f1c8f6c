#include "level/LevelManagerCustom.h"

#include "engine/World.h"
#include "kit/CameraController.h"
#include "kit/Character.h"
#include "kit/Checkpoint.h"
#include "kit/EngineEvent.h"
#include "kit/GameEvent.h"
#include "kit/GameManager.h"

void LevelManagerCustom::OnCreate() {
    kit::LevelManager::OnCreate();
    qe::SceneSingleton<LevelManagerCustom>::Claim(this);
}

void LevelManagerCustom::Start() {
    if (Players.empty()) return;
    kit::LevelManager::Start();
    kit::GameEvent::Trigger("Load");
}

void LevelManagerCustom::Initialization() {
    LevelCameraController = GetWorld().FindObjectOfType<kit::CameraController>();
    if (kit::GameManager* game = kit::GameManager::Instance()) SavedPoints = game->Points;
    StartTime = UtcNow();
    Checkpoints = SortedCheckpoints();
    for (size_t i = 0; i < Checkpoints.size(); ++i) Checkpoints[i]->CheckpointOrder = static_cast<int>(i);
}

void LevelManagerCustom::SpawnSingleCharacter() {
    kit::Checkpoint* spawn = DebugSpawn ? DebugSpawn : CurrentCheckpoint;
    if (!spawn) return;
    spawn->SpawnPlayer(*Players.front());
}

void LevelManagerCustom::SetCurrentCheckpoint(kit::Checkpoint* newCheckPoint) {
    if (newCheckPoint == DebugSpawn) return;
    kit::LevelManager::SetCurrentCheckpoint(newCheckPoint);
}

void LevelManagerCustom::SoloModeRestart() { StartRoutine(RespawnAfterDeath()); }

qe::Routine LevelManagerCustom::RespawnAfterDeath() {
    if (PlayerPrefabs.empty()) co_return;
    if (kit::GameManager* game = kit::GameManager::Instance(); game && game->MaximumLives > 0) {
        game->LoseLife();
        if (game->CurrentLives <= 0) {
            kit::EngineEvent::Trigger(kit::EngineEventType::GameOver);
            if (!GameOverScene.empty()) GotoLevel(GameOverScene);
            co_return;
        }
    }
    StopCamera();
    co_await qe::Wait(RespawnDelay);
    StartCamera();
    StartTime = UtcNow();
    if (kit::GameManager* game = kit::GameManager::Instance()) game->SetPoints(0);
    kit::EngineEvent::Trigger(kit::EngineEventType::RespawnComplete);
}
