/*
 * Gathers the level's players and checkpoints, spawns the players and brings a lone player back
 * after death. OnStart fills Players before it calls Start, which does nothing when the list is
 * empty. Checkpoints are sorted and numbered before spawning, because the default spawn point is
 * the first of them. A death with fewer than two players starts a routine that may spend a life,
 * then either ends in game over or waits and respawns the player with the saved points.
 */
#include "kit/LevelManager.h"

#include <algorithm>
#include <chrono>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "kit/CameraController.h"
#include "kit/Character.h"
#include "kit/Checkpoint.h"
#include "kit/EngineEvent.h"
#include "kit/GUIManager.h"
#include "kit/GameManager.h"
#include "kit/Health.h"

namespace kit {

double LevelManager::UtcNow() {
    using namespace std::chrono;
    // Fractional seconds on the system's wall clock, so a change of the system time shifts
    // differences between two readings.
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void LevelManager::OnStart() {
    CreatePlayers();
    Start();
}

void LevelManager::Start() {
    if (Players.empty()) return;
    Initialization();
    PrepareHud();
    if (Players.size() == 1)
        SpawnSingleCharacter();
    else
        SpawnMultipleCharacters();
    CheckpointAssignment();
    EngineEvent::Trigger(EngineEventType::LevelStart);
}

void LevelManager::CreatePlayers() {
    Players.clear();
    for (const std::string& path : playerPrefabs) {
        qe::SceneObject* made = qe::Resources::CreateFromTemplate(path, GetWorld());
        // A template that yields no object, or an object without a Character, adds nothing to
        // Players.
        if (Character* c = made ? made->Get<Character>() : nullptr) Players.push_back(c);
    }
    // This tests the configured list, not the outcome: if templates are named but none gives a
    // character, the scene's own players are not used instead.
    if (!playerPrefabs.empty()) return;
    for (Character* c : GetWorld().FindAll<Character>())
        if (c->IsPlayer()) Players.push_back(c);
}

std::vector<Checkpoint*> LevelManager::SortedCheckpoints() const {
    auto found = GetWorld().FindAll<Checkpoint>();
    auto key = [this](Checkpoint* c) {
        const qe::Vec3 p = c->GetTransform().Position();
        return checkpointAttributionAxis == CheckpointsAxes::x   ? p.x
               : checkpointAttributionAxis == CheckpointsAxes::y ? p.y
                                                                 : p.z;
    };
    // The stable sort keeps checkpoints with equal positions in the order they were found.
    // Ascending on x, positions 12, 3, 7 become 3, 7, 12 and are later numbered 0, 1, 2.
    std::stable_sort(found.begin(), found.end(), [&](Checkpoint* a, Checkpoint* b) {
        return checkpointAttributionDirection == CheckpointDirections::Ascending ? key(a) < key(b) : key(a) > key(b);
    });
    return found;
}

void LevelManager::Initialization() {
    levelCameraController = GetWorld().FindFirst<CameraController>();
    if (GameManager* game = GameManager::Instance()) savedPoints = game->Points;
    StartTime = UtcNow();
    Checkpoints = SortedCheckpoints();
    for (size_t i = 0; i < Checkpoints.size(); ++i) Checkpoints[i]->checkpointOrder = static_cast<int>(i);
    // A checkpoint assigned beforehand stays the spawn point.
    if (!CurrentCheckpoint && !Checkpoints.empty()) CurrentCheckpoint = Checkpoints.front();
}

void LevelManager::PrepareHud() {
    if (GUIManager* gui = GUIManager::Instance()) gui->SetPause(false);
}

void LevelManager::SpawnSingleCharacter() {
    // The debug spawn wins here, whereas a respawn prefers the current checkpoint and falls back
    // on the debug one.
    Checkpoint* spawn = debugSpawn ? debugSpawn : CurrentCheckpoint;
    if (!spawn || Players.empty()) return;
    spawn->SpawnPlayer(*Players.front());
    EngineEvent::Trigger(EngineEventType::SpawnComplete, Players.front());
}

void LevelManager::SpawnMultipleCharacters() {
    Checkpoint* spawn = debugSpawn ? debugSpawn : CurrentCheckpoint;
    if (!spawn) return;
    float offset = 0;
    for (Character* player : Players) {
        spawn->SpawnPlayer(*player);
        // Sets the players side by side: offsets 0, 1, 2 along x for three of them. The shift must
        // follow SpawnPlayer, which places the player.
        player->GetTransform().Translate({offset, 0, 0});
        offset += 1;
    }
}

void LevelManager::SetCurrentCheckpoint(Checkpoint* newCheckPoint) {
    if (!newCheckPoint) return;
    // Going back does not lose progress: with checkpoint 3 current, reaching 1 changes nothing
    // unless it forces its assignment. An equal order is accepted.
    if (newCheckPoint->forceAssignation || !CurrentCheckpoint ||
        newCheckPoint->checkpointOrder >= CurrentCheckpoint->checkpointOrder)
        CurrentCheckpoint = newCheckPoint;
}

void LevelManager::KillPlayer(Character* player) {
    if (!player) return;
    Health* health = player->CharacterHealth();
    if (health) {
        // Skips Kill only when health is used up and the condition is already Dead, so a finished
        // death is not run twice.
        if (health->CurrentHealth > 0 || player->conditionState.Current() != Condition::Dead) health->Kill();
    } else {
        player->conditionState.Change(Condition::Dead);
    }
    EngineEvent::Trigger(EngineEventType::PlayerDeath, player);
    // Counts the players of the level, not those still alive, so with two or more no respawn
    // starts here.
    if (Players.size() < 2) SoloModeRestart();
}

void LevelManager::SoloModeRestart() { StartRoutine(RespawnAfterDeath()); }

qe::Routine LevelManager::RespawnAfterDeath() {
    if (Players.empty()) co_return;
    // A maximumLives of 0 turns life counting off, and the player then respawns without limit.
    if (GameManager* game = GameManager::Instance(); game && game->maximumLives > 0) {
        game->LoseLife();
        if (game->currentLives <= 0) {
            EngineEvent::Trigger(EngineEventType::GameOver);
            if (!GameOverScene.empty()) GotoLevel(GameOverScene);
            // Leaves before the camera is stopped and before any respawn.
            co_return;
        }
    }
    StopCamera();
    co_await qe::Wait(respawnDelay);
    StartCamera();
    // Read after the wait, so a checkpoint set during the delay is the one used.
    if (Checkpoint* spawn = CurrentCheckpoint ? CurrentCheckpoint : debugSpawn) spawn->SpawnPlayer(*Players.front());
    StartTime = UtcNow();
    // Points gained since they were saved are lost: saved at 100 and dying with 130 gives 100
    // again.
    if (GameManager* game = GameManager::Instance()) game->SetPoints(savedPoints);
    EngineEvent::Trigger(EngineEventType::RespawnComplete, Players.front());
}

void LevelManager::StopCamera() {
    if (levelCameraController) levelCameraController->StopFollowing();
}

void LevelManager::StartCamera() {
    if (levelCameraController) levelCameraController->StartFollowing();
}

void LevelManager::GotoLevel(const std::string& levelName) { GetWorld().Scenes().Load(levelName); }

void LevelManager::TogglePlayersPause() {
    // Copies the game's pause state instead of flipping each player's, so repeated calls agree.
    // Without a GameManager the players count as not paused.
    const GameManager* game = GameManager::Instance();
    const bool paused = game && game->Paused;
    for (Character* player : Players)
        if (player->pausesWithGame) player->SetPaused(paused);
}

void LevelManager::FreezeAll() {
    for (Character* player : Players) player->Freeze();
}

void LevelManager::UnfreezeAll() {
    for (Character* player : Players) player->UnFreeze();
}

}  // namespace kit
