#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace qe {
class SceneObject;
}
namespace kit {
class CameraController;
}
class LevelManagerCustom;

// The trigger that opens the forest boss's arena: the level and camera are held to the arena, its two walls
// close, the boss comes in, and a hazard falls at one of the marked places every four seconds until the scene
// ends. It fires once.
class MapBossManager final : public qe::Component {
public:
    qe::Ref<LevelManagerCustom> levelManager;
    qe::Ref<kit::CameraController> cameraController;
    qe::Vec3 levelBoundCenter{};
    qe::Vec3 levelBoundExtend{};
    qe::Ref<qe::SceneObject> coll1, coll2;
    qe::Ref<qe::SceneObject> boss;
    std::string bullet;  // hazard template
    std::vector<qe::Ref<qe::SceneObject>> listPos;

    void TriggerBoss();
    // The level's manager and camera are made after the map's objects; they are found here when not set.
    void OnStart() override;
    void OnSensorEnter(qe::Collider& other) override;

private:
    qe::Routine ShowBoss();
    qe::Routine Hazards();
    void HideConsumableButtons();
};
