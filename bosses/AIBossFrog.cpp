/*
 * Chooses in a loop between spraying a small frog and jumping, with `countFrogChild` deciding
 * which comes next. Decide() runs as a routine and calls Spray() and Jump(), which do the acting;
 * OnUpdate just watches health and sets the `isDead` flag that ends the loop. Dead() does the fall
 * once and may schedule the level end.
 */
#include "bosses/AIBossFrog.h"

#include "bosses/BossDeath.h"
#include "bosses/BossKit.h"
#include "bosses/BossWin.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Body.h"
#include "kit/Health.h"
#include "kit/PlatformController.h"

void AIBossFrog::OnCreate() {
    Claim(this);
    _started = true;
    StartRoutine(Decide());
}

void AIBossFrog::OnEnable() {
    // `_started` keeps an enabling that comes before OnCreate from starting a second loop.
    if (_started && BossKit::InArena()) StartRoutine(Decide());
}

void AIBossFrog::OnUpdate() {
    if (BossKit::HealthGone(Owner())) isDead = true;
}

qe::Routine AIBossFrog::Decide() {
    while (true) {
        // Looked up again every round, so a hero who spawns late or is replaced is picked up.
        Player = qe::Ref<qe::SceneObject>(BossKit::FindHero(GetWorld()));
        // A fallen hero ends the brood; before the hero has spawned there is simply nobody to aim at yet.
        const kit::Health* hero = Player ? Player->Get<kit::Health>() : nullptr;
        if (isDead || (hero && hero->CurrentHealth == 0)) co_return;
        // Zero still sprays, so a start value of 3 gives four sprays and leaves -1. Each jump then
        // raises it to 0, which allows one more spray, and the two alternate from there on.
        if (countFrogChild < 0) {
            co_await qe::Wait(2);
            BossKit::Play(Owner(), "Jumping", false);
            if (isDead) co_return;
            Jump();
            co_await qe::Wait(0.6f);
            BossKit::Play(Owner(), "Idle", true);
            ++countFrogChild;
        } else {
            co_await qe::Wait(timeDelaySpawnFrogChild);
            if (isDead) co_return;
            Spray();
            co_await qe::Wait(0.5f);
            BossKit::Play(Owner(), "Idle", true);
        }
    }
}

void AIBossFrog::Spray() {
    // Counted before the frog is created, so a failed creation still uses up the turn; `brood`
    // goes up just for frogs that exist.
    --countFrogChild;
    ++sprays;
    BossKit::Play(Owner(), "SprayFrog", false);
    const float sx = GetTransform().scale.x;
    const qe::Vec3 at = positionBullet ? positionBullet->GetTransform().Position() : GetTransform().Position();
    // A fresh frog each time: a beaten one lies where it fell and is not brought back.
    qe::SceneObject* frog = qe::Resources::CreateFromTemplate(frogChild, GetWorld());
    if (!frog) return;
    frog->GetTransform().SetPosition({at.x, at.y, 0});
    // Multiplying passes the boss's facing on to the frog, and the boss's size with it.
    frog->GetTransform().scale.x *= sx;
    // A positive x scale means facing left: 1 throws the frog at (-8, 10), -1 at (8, 10).
    if (auto* controller = frog->Get<kit::PlatformController>()) controller->SetSpeed({sx * -8, 10});
    ++brood;
}

void AIBossFrog::Jump() {
    ++jumps;
    // The leap follows the same facing rule and sets the velocity outright, replacing what the
    // body had.
    if (auto* body = Owner().Get<qe::Body>()) body->SetVelocity({GetTransform().scale.x * -10, 20});
}

void AIBossFrog::Dead() {
    // OnUpdate may already have set `isDead`, so the separate flag decides whether the fall has
    // been done.
    if (_fallen) return;
    _fallen = isDead = true;
    if (BossDeath::Fall(Owner(), trackIndex)) Schedule(&AIBossFrog::CallWin, 2.0f);
}

void AIBossFrog::CallWin() { BossWin::RaiseLevelEnd(); }
