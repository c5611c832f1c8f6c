/*
 * Cycles a flying boss between timed volleys and a dash. AttackRoutine drives two rounds by
 * setting dir, which OnUpdate turns into vertical motion, then raises isDash; from then on
 * OnUpdate calls BoostSpeed, whose delayed ResetPosition calls bring the boss back and start a new
 * routine. Death goes through DieCommon in both stages; outside the arena the first stage then
 * swaps itself for the second, and the second ends the fight.
 */
#include "bosses/BossLevel100.h"

#include <cmath>

#include "bosses/Boss100End.h"
#include "bosses/BossKit.h"
#include "bosses/BossWin.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/anim/SkeletonView.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "kit/KitAudio.h"

void BossLevel100::OnCreate() {
    Claim(this);
    player = qe::Ref<qe::SceneObject>(BossKit::FindHero(GetWorld()));
    positionInit = GetTransform().Position();
    _started = true;
    StartAttack();
}

void BossLevel100::OnEnable() {
    // _started keeps an enable that comes before OnCreate from starting a cycle; in the arena a
    // later enable takes the current spot as the new home.
    if (!_started || !BossKit::InArena()) return;
    positionInit = GetTransform().Position();
    StartAttack();
}

void BossLevel100::StartAttack() {
    ++routinesStarted;
    StartRoutine(AttackRoutine());
}

void BossLevel100::OnUpdate() {
    if (isDead) return;
    if (!player) player = qe::Ref<qe::SceneObject>(BossKit::FindHero(GetWorld()));
    if (isDash) {
        BoostSpeed();
        return;
    }
    // With dir at 1 it climbs 4 units a second, at -1 it sinks, and at 0 it hovers while volleys
    // are fired.
    GetTransform().Translate({0, dir * 4 * qe::Time::Step(), 0});
}

void BossLevel100::OnSensorEnter(qe::Collider& other) {
    if (other.Owner().HasTag("LevelBounds")) Flip();
}

qe::Routine BossLevel100::AttackRoutine() {
    if (isDead || isDash) {
        if (auto* body = Owner().Get<qe::Body>()) body->SetVelocity({0, 0});
        co_return;
    }
    if (textDash) textDash->SetLive(false);
    // A round is 3 seconds of flight and three waits of 1.667, about 8 in all, so the dash comes
    // after some 16 seconds and ten shots per muzzle (1 + 1 + 3, twice).
    for (int round = 0; round < 2; ++round) {
        BossKit::Play(Owner(), nameFlying, true);
        dir = 1;
        co_await qe::Wait(3);
        BossKit::Play(Owner(), nameAttack, true);
        dir = 0;
        Volley(1);
        co_await qe::Wait(1.667f);
        kit::KitAudio::Play(Attack, GetTransform().Position());
        Volley(1);
        co_await qe::Wait(1.667f);
        kit::KitAudio::Play(Attack, GetTransform().Position());
        Volley(3);
        co_await qe::Wait(1.667f);
    }
    // Without this check a boss killed mid-round would show the dash text that DieCommon has
    // hidden.
    if (isDead) co_return;
    isDash = true;
    // Cleared for each dash so that ResetPosition can tell its first call from the later ones.
    count = 0;
    if (textDash) {
        textDash->SetLive(true);
        qe::Tweens::Scale(*textDash, {1.5f, 1.5f, 1}, 1).Loop(-1, qe::LoopMode::PingPong);
    }
}

void BossLevel100::Volley(int n) {
    ShootFire(n, positionBullet ? positionBullet->GetTransform().Position() : GetTransform().Position());
}

void BossLevel100::BoostSpeed() {
    BossKit::Play(Owner(), nameDash, true);
    if (player) {
        const qe::Vec3 p = GetTransform().Position(), h = player->GetTransform().Position();
        qe::Vec2 d{h.x - p.x, h.y - p.y};
        // At 60 frames a second a step is 0.5 units; the min below stops the last step from
        // overshooting the hero, and the length check avoids dividing by zero.
        const float len = std::sqrt(d.x * d.x + d.y * d.y), step = 30 * qe::Time::Step();
        if (len > 1e-4f)
            GetTransform().Translate({d.x * std::min(1.0f, step / len), d.y * std::min(1.0f, step / len), 0});
    }
    Schedule(&BossLevel100::ResetPosition, 0.65f);
}

// Every dashing frame scheduled one of these: the first ends the dash and restarts the cycle, the rest pull
// the boss back one step each.
void BossLevel100::ResetPosition() {
    const qe::Vec3 p = GetTransform().Position();
    qe::Vec2 d{positionInit.x - p.x, positionInit.y - p.y};
    const float len = std::sqrt(d.x * d.x + d.y * d.y), step = 30 * qe::Time::Step();
    if (len > 1e-4f) GetTransform().Translate({d.x * std::min(1.0f, step / len), d.y * std::min(1.0f, step / len), 0});
    dir = 1;
    // Must be cleared before StartAttack, because the routine returns at once while it is set.
    isDash = false;
    if (count++ == 0 && !isDead) StartAttack();
}

void BossLevel100::ShootFire(int numberFire, qe::Vec3 positionShot) {
    // The vertical offset is 2 - a: a single shot has a = 2 and goes straight at the hero, while
    // three have a = 6, 4, 2 and aim 4, 2 and 0 units below that line.
    float a = 2.0f * numberFire;
    for (int i = 0; i < numberFire && !isDead; ++i) {
        if (!player) return;
        const qe::Vec3 h = player->GetTransform().Position(), p = GetTransform().Position();
        dirPlayer = {h.x - p.x, h.y - p.y - a + 2};
        const float len = std::sqrt(dirPlayer.x * dirPlayer.x + dirPlayer.y * dirPlayer.y);
        // Scales each shot to speed 10. The aim is measured from the boss, not from positionShot,
        // so a second muzzle fires parallel shots.
        if (len > 1e-4f) BossKit::Shoot(bullet, {positionShot.x, positionShot.y, 0}, dirPlayer * (10 / len));
        a -= 2;
    }
}

void BossLevel100::DieCommon() {
    isDead = isDash = true;
    // Pending resets would pull the corpse back toward its home and clear isDash.
    CancelScheduled(&BossLevel100::ResetPosition);
    BossKit::DisarmTouch(Owner());
    BossKit::PlayDeath(Owner(), nameDie, trackIndex, 0.4f);
    // A solid collider and a body under gravity let the corpse drop instead of hanging in the air.
    if (auto* box = Owner().Get<qe::Collider>()) box->SetTrigger(false);
    if (auto* body = Owner().Get<qe::Body>()) {
        body->SetKinematic(false);
        body->SetGravityScale(1);
    }
    if (textDash) textDash->SetLive(false);
}

void BossLevel100::Dead() {
    if (_fallen) return;
    _fallen = true;
    DieCommon();
    if (BossKit::InArena()) {
        Schedule(&BossLevel100::DelayRigid, 5.0f);
        BossWin::AnnounceArenaDeath();
        return;
    }
    Schedule(&BossLevel100::Retrive, 5.0f);
}

void BossLevel100::Retrive() {
    if (qe::SkeletonView* view = BossKit::View(Owner())) {
        // PlayDeath left the view at 0.4, which would slow the revival too.
        view->timeScale = 1;
        view->Play("Revive", false, 13);
    }
    Schedule(&BossLevel100::Handle2Boss, 2.0f);
}

void BossLevel100::Handle2Boss() {
    if (boss1) boss1->SetLive(false);
    if (boss2) boss2->SetLive(true);
}

void BossLevel100::ShowDialogWin() { BossWin::RaiseLevelEnd(); }

void BossLevel100::DelayRigid() {
    if (auto* body = Owner().Get<qe::Body>()) body->SetKinematic(true);
    if (auto* box = Owner().Get<qe::Collider>()) box->SetEnabled(false);
}

qe::Routine Boss100End::AttackRoutine() {
    // Not a coroutine, so this runs at the call itself, even when the base routine then leaves at
    // its first check.
    if (textDash) textDash->SetLive(false);
    return BossLevel100::AttackRoutine();
}

void Boss100End::Volley(int n) {
    BossLevel100::Volley(n);
    if (posShot2) ShootFire(n, posShot2->GetTransform().Position());
}

void Boss100End::Dead() {
    if (_fallen) return;
    // The flag is handled here again because the base Dead is not called: it would schedule
    // another revival.
    _fallen = true;
    DieCommon();
    if (!BossWin::AnnounceArenaDeath()) Schedule(&BossLevel100::ShowDialogWin, 5.0f);
}
