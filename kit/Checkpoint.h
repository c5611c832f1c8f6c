#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace kit {

class Character;

// A place a player comes back to. It becomes the level's current checkpoint when a living player
// character touches its trigger.
class Checkpoint : public qe::Component {
public:
    int checkpointOrder = 0;
    bool forceAssignation = false;
    bool spawnFacingRight = true;
    qe::Event<Character&> onReached;

    virtual void SpawnPlayer(Character& player);
    bool Reached() const { return _reached; }

    void OnSensorEnter(qe::Collider& other) override;

protected:
    bool _reached = false;
};

}  // namespace kit
