#pragma once
#include <string>

#include "core/CustomGameEvent.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace qe {
class SceneObject;
}

// The level-20 boss's introduction: once the story trigger has fired, the arena walls rise, the health bar
// shows and a burst reveals a dormant stump (the decoy) that stands through the dialogue; then the decoy goes
// and the real boss drops in. The first enemy death of the fight (the boss's) releases the level again and
// puts up a parting line to tap away.
class Boss20Tut final : public qe::Component {
public:
    qe::Ref<qe::SceneObject> Boss20;
    qe::Ref<qe::SceneObject> BossFake;
    std::string Explo;          // effect template
    std::string TriggerDialog;  // the parting line's text
    qe::Ref<qe::SceneObject> dialogSpawn;
    qe::Ref<qe::SceneObject> BoundL, BoundR;
    qe::Ref<qe::SceneObject> HealthbarBoss;

    void OnCreate() override;
    void OnDestroy() override;
    void OnCustomGameEvent(CustomGameEvent event);

private:
    qe::Routine Intro();
    void SpawnDialog();
    void HideDialog();
};
