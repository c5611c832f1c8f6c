#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace qe {
class SceneObject;
}

// The frog boss: a fat toad that puffs up and sprays little frogs at the hero, and once it has sprayed its
// brood, leaps across the arena between sprays.
class AIBossFrog final : public qe::Component, public qe::SceneSingleton<AIBossFrog> {
public:
    std::string frogChild;
    qe::Ref<qe::SceneObject> positionBullet;
    int countFrogChild = 3;
    float timeDelaySpawnFrogChild = 2;
    qe::Ref<qe::SceneObject> Player;
    bool isDead = false;
    int trackIndex = 1;
    int sprays = 0, jumps = 0, brood = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void Dead();
    void CallWin();

private:
    qe::Routine Decide();
    void Spray();
    void Jump();
    bool _started = false;
    bool _fallen = false;
};
