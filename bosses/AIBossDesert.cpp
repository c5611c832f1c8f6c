/*
 * Alternates between running at the hero and standing still to fire volleys. AttackRoutine sets
 * the pace by writing `speed`, and OnUpdate passes that value to the walking helper every frame
 * until the dead pose takes over. Volley() reads the hero's position afresh for each shot, and
 * Dead() runs its work once and may schedule the level end.
 */
#include "bosses/AIBossDesert.h"

#include <cmath>

#include "bosses/BossDeath.h"
#include "bosses/BossKit.h"
#include "bosses/BossWin.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/SkeletonView.h"
#include "kit/Health.h"
#include "kit/KitAudio.h"
#include "kit/PlatformController.h"

void AIBossDesert::OnCreate() {
    Claim(this);
    player = qe::Ref<qe::SceneObject>(BossKit::FindHero(GetWorld()));
    _started = true;
    StartRoutine(AttackRoutine());
}

void AIBossDesert::OnEnable() {
    // Before OnCreate has run, `_started` is false and the start of the routine is left to
    // OnCreate; otherwise the first enabling could start a second one.
    if (!_started || !BossKit::InArena()) return;
    player = qe::Ref<qe::SceneObject>(BossKit::FindHero(GetWorld()));
    StartRoutine(AttackRoutine());
}

void AIBossDesert::OnUpdate() {
    if (BossKit::HoldDeadPose(Owner(), isDead, trackIndex)) return;
    // Covers a hero who had not spawned when the boss was created, or whose reference has since
    // become empty.
    if (!player) player = qe::Ref<qe::SceneObject>(BossKit::FindHero(GetWorld()));
    if (player) BossKit::WalkToHero(Owner(), *player, speed);
}

qe::Routine AIBossDesert::AttackRoutine() {
    while (!isDead) {
        BossKit::Play(Owner(), "Running", true);
        speed = 5;
        for (int i = 0; i < 4; ++i) {
            kit::KitAudio::Play(stepFoot, GetTransform().Position());
            co_await qe::Wait(1.8f);
        }
        // Death during the run is noticed here, after the four waits, and keeps the attack from
        // starting.
        if (isDead) break;
        BossKit::Play(Owner(), "Attack", true);
        speed = 0;
        // Three volleys 1.667 s apart make the boss stand for about 5 s before it runs again.
        for (int n : {3, 1, 4}) {
            kit::KitAudio::Play(Attack, GetTransform().Position());
            Volley(n);
            co_await qe::Wait(1.667f);
        }
    }
    speed = 0;
}

// The last shot aims at the hero, each earlier one two units lower.
void AIBossDesert::Volley(int count) {
    if (!player) return;
    float a = 2.0f * count;
    const qe::Vec3 at = positionBullet ? positionBullet->GetTransform().Position() : GetTransform().Position();
    // Testing `isDead` here makes a volley called after death fire nothing, as the routine does
    // not test it between volleys.
    for (int i = 0; i < count && !isDead; ++i) {
        const qe::Vec3 hero = player->GetTransform().Position(), boss = GetTransform().Position();
        // For three shots `a` goes 6, 4, 2, so the aim is lowered by 4, 2 and 0 units. The
        // direction is taken from the boss's own position while the shot starts at the muzzle, so
        // its path runs parallel to that line.
        qe::Vec2 aim{hero.x - boss.x, hero.y - boss.y - a + 2};
        const float len = std::sqrt(aim.x * aim.x + aim.y * aim.y);
        // Leaves a unit vector so that distance does not change the shot's speed; a boss exactly
        // on the aim point would otherwise divide by zero.
        if (len > 1e-4f) aim = aim * (1 / len);
        if (qe::SceneObject* shot = BossKit::Shoot(bullet, at, aim * shotSpeed)) {
            const float turn = hero.x + GetTransform().scale.x * -40;
            shot->GetTransform().angles.z = hero.y > boss.y ? 180 - turn : turn;
        }
        a -= 2;
    }
}

void AIBossDesert::Dead() {
    // A repeated call must not schedule a second level end.
    if (_fallen) return;
    _fallen = isDead = true;
    speed = 0;
    if (BossDeath::Fall(Owner(), trackIndex)) Schedule(&AIBossDesert::CallWin, 2.0f);
}

void AIBossDesert::CallWin() { BossWin::RaiseLevelEnd(); }
