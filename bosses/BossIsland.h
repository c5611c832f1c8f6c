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

// The island boss: a shelled giant rooted in the sea with a separate left hand. It rests, then summons rocks
// from above, smashes a row of spikes out of the ground, or fires six shots, chosen at random.
class BossIsland final : public qe::Component, public qe::SceneSingleton<BossIsland> {
public:
    qe::Ref<qe::SceneObject> leftHand;
    std::vector<std::string> listFB;
    std::string spikeSkill;
    qe::Ref<qe::SceneObject> positionBullet;
    std::string bullet;
    bool isDead = false;
    std::string soundFx;
    int trackIndex = 1;
    float shotSpeed = 9;
    // Where the summoned rocks and the spike row appear (world units; the row runs 2 units a spike leftwards).
    float summonX = 0, summonY = 12, spikeStartX = 14, spikeY = -3.8f;

    void OnCreate() override;
    void Dead();
    void CallWin();
    qe::Routine AttackRoutine();
    // One attack phase: 0 summon, 1 smash, 2 shoot.
    qe::Routine Phase(int r);
    int lastChoice = -1;

private:
    qe::Routine Summon();
    qe::Routine SmashSpikes();
    qe::Routine Shoot();
    void Hand(const char* animation, bool loop = false);
    void Sound();
};
