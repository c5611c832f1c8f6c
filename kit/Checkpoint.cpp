/*
 * Makes itself the level's current checkpoint when a living player enters its sensor, and places a
 * player at its own position on request.
 */
#include "kit/Checkpoint.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/Character.h"
#include "kit/LevelManager.h"

namespace kit {

void Checkpoint::SpawnPlayer(Character& player) { player.RespawnAt(GetTransform().Position(), spawnFacingRight); }

void Checkpoint::OnSensorEnter(qe::Collider& other) {
    Character* character = other.Owner().Get<Character>();
    if (!character || !character->IsPlayer() || character->conditionState.Current() == Condition::Dead) return;
    if (LevelManager* level = LevelManager::Instance()) level->SetCurrentCheckpoint(this);
    // Every valid touch sets the current checkpoint again, but onReached is raised for the first
    // one only.
    const bool first = !_reached;
    _reached = true;
    if (first) onReached.Raise(*character);
}

}  // namespace kit
