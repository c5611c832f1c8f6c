/*
 * Runs the fight as one routine that rests five seconds, picks a phase and waits for it to finish,
 * so phases do not overlap. Dead sets the isDead flag that the routines read, drops the hand, and
 * passes the giant to BossDeath, whose answer decides whether CallWin is timed here.
 */
#include "bosses/BossIsland.h"

#include "bosses/BossDeath.h"
#include "bosses/BossKit.h"
#include "bosses/BossWin.h"
#include "bosses/SpikeBossIsland.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/physics/Body.h"
#include "kit/KitAudio.h"

void BossIsland::OnCreate() {
    Claim(this);
    StartRoutine(AttackRoutine());
}

void BossIsland::Hand(const char* animation, bool loop) {
    if (leftHand) BossKit::Play(*leftHand, animation, loop);
}

void BossIsland::Sound() { kit::KitAudio::Play(soundFx, GetTransform().Position()); }

qe::Routine BossIsland::AttackRoutine() {
    while (!isDead) {
        BossKit::Play(Owner(), "Idle", true);
        Hand("Idle", true);
        co_await qe::Wait(5);
        // The upper bound is exclusive, as the list index in Summon also relies on, so this gives
        // 0, 1 or 2.
        lastChoice = qe::Random::Range(0, 3);
        co_await Phase(lastChoice);
    }
}

qe::Routine BossIsland::Phase(int r) {
    if (r == 0) co_await Summon();
    if (r == 1) co_await SmashSpikes();
    if (r == 2) co_await Shoot();
}

qe::Routine BossIsland::Summon() {
    for (int i = 0; i < 4; ++i) {
        BossKit::Play(Owner(), "Attack", false);
        Hand("Skill_call");
        Sound();
        co_await qe::Wait(1);
        // The list is checked before the draw, since an empty one has no valid index.
        if (isDead || listFB.empty()) co_return;
        BossKit::Spawn(listFB[static_cast<size_t>(qe::Random::Range(0, static_cast<int>(listFB.size())))],
                       {summonX, summonY, 0});
    }
}

qe::Routine BossIsland::SmashSpikes() {
    BossKit::Play(Owner(), "Attack", false);
    Hand("Smash");
    Sound();
    co_await qe::Wait(1.5f);
    // This is the last look at isDead: a row once begun runs to its fourteenth spike.
    if (isDead) co_return;
    for (int i = 0; i < 14; ++i) {
        qe::SceneObject* spike = BossKit::Spawn(spikeSkill, {spikeStartX, spikeY, 0});
        if (spike) {
            // With the default start the spikes stand at x = 14, 12, 10 and so on to -12, and they
            // begin at zero scale so that they are unseen until they grow.
            spike->GetTransform().SetPosition({spikeStartX - 2.0f * i, spikeY, 0});
            spike->GetTransform().scale = {0, 0, 0};
            // Started on the spike itself, so the growth runs alongside this loop instead of
            // holding it up.
            if (auto* grow = spike->Get<SpikeBossIsland>()) grow->StartRoutine(grow->Scale(i));
        }
        co_await qe::Wait(0.05f);
    }
}

qe::Routine BossIsland::Shoot() {
    for (int i = 0; i < 6; ++i) {
        if (isDead) co_return;
        BossKit::Play(Owner(), "Attack", false);
        Hand("Idle", true);
        Sound();
        const float facing = BossKit::Facing(Owner());
        const qe::Vec3 at = positionBullet ? positionBullet->GetTransform().Position() : GetTransform().Position();
        // A facing of -1 and the default speed give a velocity of (-9, 0).
        if (qe::SceneObject* shot = BossKit::Shoot(bullet, at, qe::Vec2{facing, 0} * shotSpeed))
            shot->GetTransform().scale.x *= facing;
        co_await qe::Wait(1);
    }
}

void BossIsland::Dead() {
    if (isDead) return;
    isDead = true;
    // The hand gets a moving body while Fall makes the giant's kinematic, so one sinks and the
    // other stays put.
    if (leftHand) {
        // The hand drops into the sea under its own weight.
        auto& body = leftHand->Get<qe::Body>() ? *leftHand->Get<qe::Body>() : leftHand->Add<qe::Body>();
        body.SetKinematic(false);
        body.SetGravityScale(1);
        BossKit::DisarmTouch(*leftHand);
        BossKit::PlayDeath(*leftHand, "Die", 1, 0.4f);
    }
    if (BossDeath::Fall(Owner(), trackIndex)) Schedule(&BossIsland::CallWin, 4.0f);
}

void BossIsland::CallWin() { BossWin::RaiseLevelEnd(); }
