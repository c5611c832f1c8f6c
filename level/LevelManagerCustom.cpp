/*
 * Adapts the kit's level manager to a level scene, from start-up to the restart after a death.
 * Initialization gathers the camera, the saved points and the ordered checkpoints; the spawn then
 * uses the debug checkpoint or the current one, and does nothing without either. After a death a
 * routine counts lives, pauses the camera and ends with RespawnComplete.
 */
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
    // Without a hero neither the base start nor the "Load" event happens; SpawnSingleCharacter
    // relies on Players having a first entry.
    if (Players.empty()) return;
    kit::LevelManager::Start();
    kit::GameEvent::Trigger("Load");
}

void LevelManagerCustom::Initialization() {
    levelCameraController = GetWorld().FindFirst<kit::CameraController>();
    if (kit::GameManager* game = kit::GameManager::Instance()) savedPoints = game->Points;
    StartTime = UtcNow();
    Checkpoints = SortedCheckpoints();
    for (size_t i = 0; i < Checkpoints.size(); ++i) Checkpoints[i]->checkpointOrder = static_cast<int>(i);
}

void LevelManagerCustom::SpawnSingleCharacter() {
    kit::Checkpoint* spawn = debugSpawn ? debugSpawn : CurrentCheckpoint;
    if (!spawn) return;
    spawn->SpawnPlayer(*Players.front());
}

void LevelManagerCustom::SetCurrentCheckpoint(kit::Checkpoint* newCheckPoint) {
    // The debug spawn never becomes the current checkpoint; with no debug spawn set, this same
    // test ignores a null argument.
    if (newCheckPoint == debugSpawn) return;
    kit::LevelManager::SetCurrentCheckpoint(newCheckPoint);
}

void LevelManagerCustom::SoloModeRestart() { StartRoutine(RespawnAfterDeath()); }

qe::Routine LevelManagerCustom::RespawnAfterDeath() {
    if (playerPrefabs.empty()) co_return;
    // A maximumLives of 0 means lives are not counted, so such a game never ends here.
    if (kit::GameManager* game = kit::GameManager::Instance(); game && game->maximumLives > 0) {
        game->LoseLife();
        if (game->currentLives <= 0) {
            kit::EngineEvent::Trigger(kit::EngineEventType::GameOver);
            if (!GameOverScene.empty()) GotoLevel(GameOverScene);
            co_return;
        }
    }
    StopCamera();
    co_await qe::Wait(respawnDelay);
    StartCamera();
    StartTime = UtcNow();
    if (kit::GameManager* game = kit::GameManager::Instance()) game->SetPoints(0);
    kit::EngineEvent::Trigger(kit::EngineEventType::RespawnComplete);
}
