#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "player/CharacterAnimSet.h"

namespace qe {
class SceneObject;
}

// The walking forest boss of Level 20, the one boss whose death wins the level by itself. It has no routine
// of its own: the arena's manager brings it in (ShowBoss) and the zones on its path stop it for a push and
// three fans of seeds (StopMove) and send it on again (Moving).
class AIBossForest final : public qe::Component {
public:
    // Walking speed in the kit's horizontal-movement units, and what one of them is in world units a second.
    static constexpr float kWalkSpeed = 70;
    static constexpr float kWorldPerUnit = 1.0f / 28;

    std::string Attack = "Attack";
    std::string Move = "Move";
    std::string Die = "Die";
    std::string Attack2 = "Attack2";
    int trackIndex = 1;
    std::string bullet;  // template of the seed shot
    qe::Ref<qe::SceneObject> positionBullet;
    std::string winFX;
    bool isDead = false;
    CharacterAnimSet animSet;
    qe::Vec3 healthBarOffset{0, 3, 0};
    float shotSpeed = 7;

    qe::Routine ShowBoss();
    qe::Routine StopMove();
    qe::Routine Moving();
    void Dead();
    void FireFan(int count);
    float Speed() const { return _speed; }
    // +1 walking right, -1 walking left (the figure is drawn facing left).
    float Heading() const;

    void OnUpdate() override;

private:
    qe::Routine Victory();
    void SetSpeed(float kitUnits);
    void StopHero();
    void SaveWin();
    void OpenVictory();

    float _speed = 0;
};
