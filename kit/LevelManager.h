#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "kit/LevelBounds.h"

namespace kit {

class CameraController;
class Character;
class Checkpoint;

enum class CheckpointsAxes { x, y, z };
enum class CheckpointDirections { Ascending, Descending };

// The level's players and checkpoints: who is spawned where, what happens when a player dies, the bounds
// of the level. Start runs once every object of the scene exists.
class LevelManager : public qe::Component, public qe::SceneSingleton<LevelManager> {
public:
    std::vector<std::string> playerPrefabs;  // templates to create; empty: the scene's player characters
    std::vector<Character*> Players;
    std::vector<Checkpoint*> Checkpoints;
    Checkpoint* CurrentCheckpoint = nullptr;
    Checkpoint* debugSpawn = nullptr;
    CheckpointsAxes checkpointAttributionAxis = CheckpointsAxes::x;
    CheckpointDirections checkpointAttributionDirection = CheckpointDirections::Ascending;
    float respawnDelay = 2;
    std::string GameOverScene;
    CameraController* levelCameraController = nullptr;
    LevelBounds Bounds;
    double StartTime = 0;
    int savedPoints = 0;

    virtual void Start();
    virtual void Initialization();
    virtual void CreatePlayers();
    virtual void SpawnSingleCharacter();
    virtual void SpawnMultipleCharacters();
    virtual void CheckpointAssignment() {}
    virtual void InstantiateNoGoingBack() {}
    virtual void SetCurrentCheckpoint(Checkpoint* newCheckPoint);
    virtual void KillPlayer(Character* player);
    virtual void SoloModeRestart();
    virtual void GotoLevel(const std::string& levelName);
    virtual void TogglePlayersPause();
    void PrepareHud();
    void FreezeAll();
    void UnfreezeAll();
    // The checkpoints of the scene in the configured order.
    std::vector<Checkpoint*> SortedCheckpoints() const;

    void OnCreate() override { Claim(this); }
    void OnStart() override;

protected:
    virtual qe::Routine RespawnAfterDeath();
    void StopCamera();
    void StartCamera();
    static double UtcNow();
};

}  // namespace kit
