#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace qe {
class SceneObject;
}

// The vanishing forest boss: it stalks the hero, fades out of sight, and steps out of nowhere three units to
// the hero's left with its claws up. It hurts only by touch.
class AIBossForest5 final : public qe::Component, public qe::SceneSingleton<AIBossForest5> {
public:
    std::string bullet;
    qe::Ref<qe::SceneObject> player;
    std::string stepFoot, Attack;
    std::vector<qe::Ref<qe::SceneObject>> listStoneFall, listInvisible, listPostPlayer;
    bool isDead = false;
    int trackIndex = 1;
    float speed = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void Dead();
    void CallWin();

private:
    qe::Routine AttackRoutine();
    void Freeze();
    bool _started = false;
    bool _fallen = false;
};
