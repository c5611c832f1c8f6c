/*
 * Runs a twelve-second cycle of walking, vanishing and reappearing beside the hero. AttackRoutine
 * writes `speed`, which OnUpdate feeds to the walking helper, and hides the boss by scaling it to
 * zero. Dead() therefore has to restore the scale as well as stop movement, freeze the death
 * animation and see to the win.
 */
#include "bosses/AIBossForest5.h"

#include <cmath>

#include "bosses/BossDeath.h"
#include "bosses/BossKit.h"
#include "bosses/BossWin.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/SkeletonView.h"
#include "engine/physics/Body.h"
#include "kit/Health.h"
#include "kit/PlatformController.h"

namespace {
// Shared by the reappearance and by Dead(), so that both bring the boss back at the same size.
constexpr float kScale = 0.8f;
}

void AIBossForest5::OnCreate() {
    Claim(this);
    player = qe::Ref<qe::SceneObject>(BossKit::FindHero(GetWorld()));
    _started = true;
    StartRoutine(AttackRoutine());
}

void AIBossForest5::OnEnable() {
    // Leaves the first start to OnCreate, so that creation does not end up with two routines
    // running.
    if (!_started || !BossKit::InArena()) return;
    player = qe::Ref<qe::SceneObject>(BossKit::FindHero(GetWorld()));
    StartRoutine(AttackRoutine());
}

void AIBossForest5::OnUpdate() {
    if (BossKit::HoldDeadPose(Owner(), isDead, trackIndex)) return;
    if (!player) player = qe::Ref<qe::SceneObject>(BossKit::FindHero(GetWorld()));
    if (player) BossKit::WalkToHero(Owner(), *player, speed);
}

qe::Routine AIBossForest5::AttackRoutine() {
    while (!isDead) {
        BossKit::Play(Owner(), "Walking", true);
        speed = 1;
        co_await qe::Wait(4);
        if (isDead) break;
        speed = 0;
        // Zero scale hides the boss while the object itself stays live.
        GetTransform().scale = {0, 0, 0};
        co_await qe::Wait(3);
        // Leaves with the scale still at zero; Dead() restores it for a boss that dies in this
        // phase.
        if (isDead) break;
        GetTransform().scale = {kScale, kScale, kScale};
        BossKit::Play(Owner(), "Attack", false);
        if (player) {
            // Read after the three seconds out of sight, so the boss appears next to where the
            // hero is now: at x 7 for a hero at 10. With no hero it reappears where it vanished.
            const qe::Vec3 hero = player->GetTransform().Position();
            GetTransform().SetPosition({hero.x - 3, hero.y, GetTransform().Position().z});
        }
        co_await qe::Wait(5);
    }
    speed = 0;
}

void AIBossForest5::Dead() {
    if (_fallen) return;
    _fallen = isDead = true;
    speed = 0;
    // A boss that dies while vanished comes back into sight to fall.
    if (GetTransform().scale.y == 0) GetTransform().scale = {kScale, kScale, kScale};
    BossKit::Play(Owner(), "Die", false, trackIndex);
    // Lets the death clip run for 0.3 s, then stops the skeleton's clock so that it holds that
    // pose.
    Schedule(&AIBossForest5::Freeze, 0.3f);
    if (auto* body = Owner().Get<qe::Body>()) body->SetKinematic(true);
    if (auto* controller = Owner().Get<kit::PlatformController>()) controller->SetEnabled(false);
    BossKit::DisarmTouch(Owner());
    // If the arena does not take the announcement, the boss ends the level itself two seconds
    // later.
    if (!BossWin::AnnounceArenaDeath()) Schedule(&AIBossForest5::CallWin, 2.0f);
}

void AIBossForest5::Freeze() {
    if (qe::SkeletonView* view = BossKit::View(Owner())) view->timeScale = 0;
}

void AIBossForest5::CallWin() { BossWin::RaiseLevelEnd(); }
