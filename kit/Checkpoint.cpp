#include "kit/Checkpoint.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/Character.h"
#include "kit/LevelManager.h"

namespace kit {

void Checkpoint::SpawnPlayer(Character& player) { player.RespawnAt(GetTransform().Position(), SpawnFacingRight); }

void Checkpoint::OnTriggerEnter(qe::Collider& other) {
    Character* character = other.Owner().GetComponent<Character>();
    if (!character || !character->IsPlayer() || character->conditionState.Current() == Condition::Dead) return;
    if (LevelManager* level = LevelManager::Instance()) level->SetCurrentCheckpoint(this);
    const bool first = !_reached;
    _reached = true;
    if (first) onReached.Invoke(*character);
}

}  // namespace kit
