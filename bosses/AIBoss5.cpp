/*
 * Steers the flying boss from OnUpdate while AttackRoutine, started once in OnCreate, runs the
 * shooting beside it. The two meet in `speed`: the routine sets it to 0 to hold the boss still for
 * a shot and back to `Speed` afterwards, and Fly() does nothing while it is 0. `isDead` stops
 * both, and Dead() adds the fall, the death animation and the win.
 */
#include "bosses/AIBoss5.h"

#include <cmath>

#include "bosses/BossDeath.h"
#include "bosses/BossKit.h"
#include "bosses/BossWin.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Body.h"
#include "kit/Health.h"
#include "kit/KitAudio.h"

void AIBoss5::OnCreate() {
    Claim(this);
    // The flag is static and outlives the component, so a new boss has to clear what an earlier
    // one may have left set.
    isAttack = false;
    StartRoutine(AttackRoutine());
}

void AIBoss5::OnUpdate() {
    // Sets `isDead` but not `_fallen`, so a later call to Dead() still does its whole work.
    if (BossKit::HealthGone(Owner())) isDead = true;
    if (isDead) {
        if (particleFire) particleFire->SetLive(false);
        return;
    }
    Fly();
}

void AIBoss5::Fly() {
    qe::SceneObject* hero = BossKit::FindHero(GetWorld());
    if (!hero || speed <= 0) return;
    const qe::Vec3 p = GetTransform().Position(), h = hero->GetTransform().Position();
    // The boss keeps to the side of the hero it is already on, so it does not cross over him. With
    // the hero at x 10 and the boss at 14, side is 1 and the target x is 13.
    const float side = p.x >= h.x ? 1.0f : -1.0f;
    GetTransform().scale.x = side * std::abs(GetTransform().scale.x);
    const qe::Vec2 target{h.x + side * hoverOffset.x, h.y + hoverOffset.y};
    qe::Vec2 d{target.x - p.x, target.y - p.y};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    const float step = speed * qe::Time::Step();
    // Stopping within one step of the target avoids overshooting and trembling around it; the
    // second test keeps the division below away from zero.
    if (len <= step || len < 1e-4f) return;
    d = d * (step / len);
    GetTransform().Translate({d.x, d.y, 0});
}

qe::Routine AIBoss5::AttackRoutine() {
    while (!isDead) {
        co_await qe::Wait(0.2f);
        qe::SceneObject* hero = BossKit::FindHero(GetWorld());
        // On a missing hero the loop looks again 0.2 s later; on death `continue` reaches the loop
        // condition, which ends the routine.
        if (isDead || !hero) continue;
        const qe::Vec3 h = hero->GetTransform().Position(), p = GetTransform().Position();
        dirPlayer = {h.x - p.x, h.y - p.y};
        const float distance = std::sqrt(dirPlayer.x * dirPlayer.x + dirPlayer.y * dirPlayer.y);
        if (distance > DistanceAttack) continue;
        BossKit::Play(Owner(), "Attack", false);
        kit::KitAudio::Play(soundFly, p);
        isAttack = true;
        speed = 0;
        // The shot leaves at the height of the lunge, after the wind-up the animation shows.
        co_await qe::Wait(0.45f);
        if (isDead) break;
        const qe::Vec3 at = positionBullet ? positionBullet->GetTransform().Position() : GetTransform().Position();
        const qe::Vec3 now = hero->GetTransform().Position();
        // Measured from the muzzle to 0.7 above the hero's position, after the wind-up, so the
        // shot follows where he has moved to meanwhile.
        qe::Vec2 aim{now.x - at.x, now.y + 0.7f - at.y};
        const float len = std::sqrt(aim.x * aim.x + aim.y * aim.y);
        // Dividing by the length keeps the shot at `shotSpeed` whatever the distance: an aim of
        // (-3, 4) has length 5 and becomes (-4.2, 5.6) at speed 7.
        if (len > 1e-4f) BossKit::Shoot(bullet, at, aim * (shotSpeed / len));
        kit::KitAudio::Play(soundBullet, p);
        // The rest of the 1.667 s halt, of which 0.45 s went into the wind-up.
        co_await qe::Wait(1.667f - 0.45f);
        speed = Speed;
        isAttack = false;
        BossKit::Play(Owner(), "Fly", true);
        // With the 0.2 s poll at the top of the loop, at least 1.7 s of flight lie between two
        // attacks.
        co_await qe::Wait(1.5f);
    }
}

void AIBoss5::Dead() {
    // Tests `_fallen` rather than `isDead`, because OnUpdate may have set `isDead` first and the
    // fall would then be skipped.
    if (_fallen) return;
    _fallen = isDead = true;
    speed = 0;
    if (particleFire) particleFire->SetLive(false);
    // Without its wings' lift the drake drops and lands: its body keeps its box to land on, only the touch
    // damage goes.
    if (auto* body = Owner().Get<qe::Body>()) {
        body->SetKinematic(false);
        body->SetGravityScale(1);
    }
    BossKit::DisarmTouch(Owner());
    BossKit::PlayDeath(Owner(), "Die", trackIndex, 0.4f);
    // The level end is scheduled here just when the arena announcement returns false.
    if (!BossWin::AnnounceArenaDeath()) Schedule(&AIBoss5::CallWin, 2.0f);
}

void AIBoss5::CallWin() { BossWin::RaiseLevelEnd(); }
