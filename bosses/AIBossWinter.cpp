/*
 * Switches the boss between two phases, hopping and blowing bubbles, by way of `isHit`.
 * JumpRoutine hops until leaving a "LevelBounds" sensor sets the flag; SnowBubbles then runs its
 * bursts, clears the flag and starts JumpRoutine again. The sensor's entry turns the boss around,
 * and `isDead` ends the hopping and stops further shots.
 */
#include "bosses/AIBossWinter.h"

#include "bosses/BossDeath.h"
#include "bosses/BossKit.h"
#include "bosses/BossWin.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "kit/Health.h"

void AIBossWinter::OnCreate() {
    Claim(this);
    _started = true;
    StartRoutine(JumpRoutine());
}

void AIBossWinter::OnEnable() {
    if (_started && BossKit::InArena()) StartRoutine(JumpRoutine());
}

void AIBossWinter::OnUpdate() {
    if (BossKit::HealthGone(Owner())) isDead = true;
}

void AIBossWinter::SetVelocity(qe::Vec2 v) {
    if (auto* body = Owner().Get<qe::Body>()) body->SetVelocity(v);
}

qe::Routine AIBossWinter::JumpRoutine() {
    while (true) {
        if (isDead) {
            SetVelocity({0, 0});
            co_return;
        }
        // Read at the top of the loop, so a hop already under way plays out before the bubble
        // phase has the boss to itself.
        if (isHit) co_return;
        co_await qe::Wait(2);
        BossKit::Play(Owner(), "Jumping", false);
        // Goes back to the top, where the dead branch stops the body and ends the routine.
        if (isDead) continue;
        // The figure faces left at positive scale, hence the minus: scale 1 gives (-5, 15).
        SetVelocity({-(GetTransform().scale.x * speedX), speedY});
        // Scheduled apart from the loop, so the skills still fire if the loop ends in the
        // meantime; Shoot() checks for death itself.
        Schedule(&AIBossWinter::Shoot, 1.2f);
        co_await qe::Wait(1.167f);
        BossKit::Play(Owner(), "Idle", true);
    }
}

void AIBossWinter::Shoot() {
    if (isDead) return;
    if (posSkil1Left) BossKit::Shoot(skill1Left, posSkil1Left->GetTransform().Position(), {-skillSpeed, 0});
    if (posSkill1Right) BossKit::Shoot(skill1Right, posSkill1Right->GetTransform().Position(), {skillSpeed, 0});
}

void AIBossWinter::OnSensorEnter(qe::Collider& other) {
    if (!other.Owner().HasTag("LevelBounds")) return;
    GetTransform().scale.x = -GetTransform().scale.x;
    // Uses the scale just flipped, so the push leads away from the wall: scale 1 becomes -1 and
    // the velocity (3, 3).
    SetVelocity({-(GetTransform().scale.x * 3), 3});
}

void AIBossWinter::OnSensorExit(qe::Collider& other) {
    if (!other.Owner().HasTag("LevelBounds")) return;
    isHit = true;
    if (!isDead) StartRoutine(SnowBubbles());
}

qe::Routine AIBossWinter::SnowBubbles() {
    ++bubbleRoutines;
    if (isDead) co_return;
    co_await qe::Wait(1.5f);
    for (int i = 0; i < 10; ++i) {
        // A draw of 0 shows the attack animation without a bubble.
        const int n = qe::Random::Range(0, 5);
        BossKit::Play(Owner(), "Attack", false);
        // Runs alongside this loop. Four bubbles 0.15 s apart take 0.6 s, well inside the 1.5 s
        // before the next burst.
        StartRoutine(Burst(n));
        co_await qe::Wait(1.5f);
        BossKit::Play(Owner(), "Idle", true);
    }
    // Has to be cleared before the next line, as JumpRoutine quits at once while the flag is set.
    isHit = false;
    StartRoutine(JumpRoutine());
}

qe::Routine AIBossWinter::Burst(int count) {
    if (isDead) co_return;
    for (int i = 0; i < count; ++i) {
        if (isDead) co_return;
        // Read for each bubble, so a turn in the middle of a burst also turns the bubbles that
        // follow.
        const float sx = GetTransform().scale.x;
        const qe::Vec3 at = positionBullet ? positionBullet->GetTransform().Position() : GetTransform().Position();
        if (qe::SceneObject* bubble = BossKit::Shoot(bullet, at, qe::Vec2{-sx, 0} * bubbleSpeed))
            bubble->GetTransform().scale.x *= sx;
        co_await qe::Wait(0.15f);
    }
}

void AIBossWinter::Dead() {
    if (_fallen) return;
    _fallen = isDead = true;
    speedX = speedY = 1;
    if (BossDeath::Fall(Owner(), trackIndex)) Schedule(&AIBossWinter::CallWin, 2.0f);
}

void AIBossWinter::CallWin() { BossWin::RaiseLevelEnd(); }
