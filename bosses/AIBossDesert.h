#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace qe {
class SceneObject;
}

// The desert boss: a horned sand lizard that charges at the hero for 7.2 s, then plants its feet and spits
// three aimed volleys of sand (3, 1 and 4 shots, each lower than the last one aimed at the hero).
class AIBossDesert final : public qe::Component, public qe::SceneSingleton<AIBossDesert> {
public:
    std::string bullet;
    qe::Ref<qe::SceneObject> positionBullet;
    qe::Ref<qe::SceneObject> player;
    std::string stepFoot, Attack;
    bool isDead = false;
    int trackIndex = 1;
    float speed = 0;
    float shotSpeed = 5;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void Dead();
    void CallWin();
    void Volley(int count);

private:
    qe::Routine AttackRoutine();
    bool _started = false;
    bool _fallen = false;
};
