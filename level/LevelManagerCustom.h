#pragma once
#include "engine/Singleton.h"
#include "kit/LevelManager.h"

// The level manager of a level scene: the game's start order, no checkpoint until the hero passes one,
// and a restart after death that leaves placing the hero to the revive flow.
class LevelManagerCustom : public kit::LevelManager, public qe::SceneSingleton<LevelManagerCustom> {
public:
    using qe::SceneSingleton<LevelManagerCustom>::Instance;

    void Start() override;
    void Initialization() override;
    void SpawnSingleCharacter() override;
    void SetCurrentCheckpoint(kit::Checkpoint* newCheckPoint) override;
    void SoloModeRestart() override;

    void OnCreate() override;
    // The hero back at the current checkpoint, the camera on it again.
    void RespawnAtCheckpoint();

protected:
    qe::Routine RespawnAfterDeath() override;
};
