#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/LayerSet.h"
#include "kit/KitLayers.h"
#include "player/CharacterAnimSet.h"

namespace qe {
class SceneObject;
}
namespace kit {
class RunAbility;
}

// What the enemy kinds other than the melee walker share: the hero found at start, the distance and the
// sight ray to it, the walking speed, and dying when their health runs out (death pose, no more hits,
// gone after `disableDelay`).
class EnemyBase : public qe::Component {
public:
    qe::Ref<qe::SceneObject> player;
    CharacterAnimSet animSet;
    float ViewDistance = 6;
    qe::LayerSet MoveOnSightLayer{kit::Layers::Player};
    bool isDead = false;
    float disableDelay = 1.5f;

    void OnStart() override;
    virtual void Dead();
    void SetDisable();
    float DistanceToHero();
    bool SeesHero(qe::Vec3 offset, float direction, float length) const;
    void SetMovementSpeed(float speed);
    // An animation on the skeleton, or the death pose once dead.
    void Play(const std::string& animation, bool loop = true);
    float ScaleX() const;

protected:
    virtual void Begin() {}
    kit::RunAbility* _run = nullptr;
};
