/*
 * Walks a boss at the hero, strikes when a ray ahead finds a target, and every few seconds stands
 * still for a fan of shots or a ground skill. OnUpdate runs movement and melee each frame, while
 * AttackRoutine runs alongside and takes over by raising isSkill. The two share raycast, which
 * stops the walk and also rules out the ground skill. Death ends both, and the delayed attacks
 * check isDead again before they act.
 */
#include "bosses/BossLevel140.h"

#include "bosses/AIBossForest.h"
#include "bosses/BossKit.h"
#include "bosses/BossWin.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "kit/PlatformController.h"

void BossLevel140::OnCreate() {
    player = qe::Ref<qe::SceneObject>(BossKit::FindHero(GetWorld()));
    _started = true;
    StartRoutine(AttackRoutine());
}

void BossLevel140::OnEnable() {
    if (!_started || !BossKit::InArena()) return;
    player = qe::Ref<qe::SceneObject>(BossKit::FindHero(GetWorld()));
    StartRoutine(AttackRoutine());
}

void BossLevel140::OnUpdate() {
    auto* controller = Owner().Get<kit::PlatformController>();
    if (isDead || isSkill) {
        if (controller) controller->SetHorizontalSpeed(0);
        return;
    }
    // Runs before the turn below, so the ray uses the facing of the previous frame; the speed it
    // sets is overwritten whenever there is a hero.
    AttackMelee();
    if (!player) player = qe::Ref<qe::SceneObject>(BossKit::FindHero(GetWorld()));
    if (player) {
        // Drawn facing right at scale 1: it turns to the hero and walks at it.
        const bool heroLeft = GetTransform().Position().x >= player->GetTransform().Position().x;
        GetTransform().scale.x = heroLeft ? -1.0f : 1.0f;
        // The sign is turned round again below: a hero on the left gives 30, and walk becomes -30
        // times kWorldPerUnit, which is leftward.
        speed = heroLeft ? 30.0f : -30.0f;
    }
    // The melee strike holds it in place; otherwise it walks toward the hero.
    const float walk = raycast ? 0 : -speed * AIBossForest::kWorldPerUnit;
    if (controller) controller->SetHorizontalSpeed(walk);
}

void BossLevel140::AttackMelee() {
    const qe::Vec3 from = GetTransform().Position() + MoveOnSightRayOffset;
    // The x scale must stay at exactly 1 or -1, as OnUpdate writes it: any value but 1 counts as
    // left.
    dir = GetTransform().scale.x != 1 ? qe::Vec2{-1, 0} : qe::Vec2{1, 0};
    raycast = qe::Physics::CastRay(from.XY(), dir, ViewDistance, MoveOnSightLayer);
    if (raycast) {
        BossKit::Play(Owner(), "Melee_attack", true);
        speed = 0;
        // The ray can hit on many frames in a row, so the check keeps a single strike pending; the
        // zone goes live half a second later.
        if (!IsScheduled(&BossLevel140::DelayAttack)) Schedule(&BossLevel140::DelayAttack, 0.5f);
    } else {
        if (meleeAttack) meleeAttack->SetLive(false);
        BossKit::Play(Owner(), "Moving", true);
        speed = 30;
    }
}

void BossLevel140::DelayAttack() {
    if (meleeAttack && !isDead) meleeAttack->SetLive(true);
}

qe::Routine BossLevel140::AttackRoutine() {
    while (!isDead) {
        co_await qe::Wait(5);
        if (isDead) break;
        // The 2 seconds of isSkill outlast the 1.2 second delay in Shoot, so the boss is still
        // standing when the skill leaves.
        isSkill = true;
        if (qe::Random::Range(0, 2) == 0)
            ShootFire(9);
        else
            Shoot();
        co_await qe::Wait(2);
        isSkill = false;
    }
}

// The fan always opens to the left.
void BossLevel140::ShootFire(int numberFire) {
    BossKit::Play(Owner(), "Attack", false);
    const qe::Vec3 at = positionBullet ? positionBullet->GetTransform().Position() : GetTransform().Position();
    for (int i = 0; i < numberFire && !isDead; ++i) {
        // Shots 0 to 4 rise from 0 to 1 in steps of 0.25, and shots 5 to 8 go from -0.25 down to
        // -1. The vectors are not normalised, so the steepest fly about 1.41 times as fast as the
        // level one.
        const qe::Vec2 d = i < 5 ? qe::Vec2{-1, 0.25f * i} : qe::Vec2{-1, -0.25f * (i - 4)};
        BossKit::Shoot(bullet, at, d * shotSpeed);
    }
}

void BossLevel140::Shoot() {
    if (raycast) return;
    BossKit::Play(Owner(), "Skill_attack", false);
    Schedule(&BossLevel140::DelaySkill, 1.2f);
}

void BossLevel140::DelaySkill() {
    if (isDead) return;
    if (auto* controller = Owner().Get<kit::PlatformController>()) controller->SetHorizontalSpeed(0);
    ++groundSkills;
    if (posSkil1Left) BossKit::Shoot(skill1Left, posSkil1Left->GetTransform().Position(), {-skillSpeed, 0});
}

void BossLevel140::Dead() {
    if (isDead) return;
    isDead = true;
    speed = 0;
    BossKit::DisarmTouch(Owner());
    if (meleeAttack) meleeAttack->SetLive(false);
    BossKit::PlayDeath(Owner(), "Die", trackIndex, 0.4f);
    // The freeze waits half a second; until then OnUpdate holds the horizontal speed at 0 because
    // isDead is set.
    Schedule(&BossLevel140::DelayRigid, 0.5f);
    if (!BossWin::AnnounceArenaDeath()) Schedule(&BossLevel140::CallWin, 4.0f);
}

void BossLevel140::DelayRigid() {
    // Goes together with switching the collider off: a body still under gravity would sink through
    // the ground without one.
    if (auto* body = Owner().Get<qe::Body>()) body->SetKinematic(true);
    if (auto* controller = Owner().Get<kit::PlatformController>()) controller->SetHorizontalSpeed(0);
    if (auto* box = Owner().Get<qe::Collider>()) box->SetEnabled(false);
}

void BossLevel140::CallWin() { BossWin::RaiseLevelEnd(); }
