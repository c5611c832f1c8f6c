/*
 * Stateless helpers that bosses call on their scene objects: lookups, walking and facing, death
 * steps and pooled spawning. A part that is missing is skipped or answered with null, false or
 * zero, so bosses with different components can share them. The death steps are separate calls
 * that change the components directly and keep no old values to restore.
 */
#include "bosses/BossKit.h"

#include <cmath>

#include "bosses/BossShot.h"
#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/SkeletonView.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "kit/DamageOnTouch.h"
#include "kit/Health.h"
#include "kit/PlatformController.h"
#include "modes/MenuPVPManager.h"

bool BossKit::InArena() { return MenuPVPManager::PVPMode == PlayMode::PVP; }

qe::SkeletonView* BossKit::View(qe::SceneObject& boss) { return boss.FindBelow<qe::SkeletonView>(true); }

kit::Health* BossKit::HealthOf(qe::SceneObject& boss) { return boss.Get<kit::Health>(); }

bool BossKit::HealthGone(qe::SceneObject& boss) {
    // A boss without a Health counts as not gone, so it is not marked dead here.
    const kit::Health* health = HealthOf(boss);
    return health && health->CurrentHealth <= 0;
}

// The flag is the caller's own and it latches: no path here clears it, even if health returns.
bool BossKit::HoldDeadPose(qe::SceneObject& boss, bool& isDead, int track) {
    if (HealthGone(boss)) isDead = true;
    if (!isDead) return false;
    // The name check keeps repeated calls from starting the fall over.
    if (qe::SkeletonView* view = View(boss); view && view->CurrentAnimation() != "Die") view->Play("Die", false, track);
    if (auto* controller = boss.Get<kit::PlatformController>()) controller->SetHorizontalSpeed(0);
    return true;
}

void BossKit::WalkToHero(qe::SceneObject& boss, const qe::SceneObject& hero, float speed) {
    qe::Vec3& scale = boss.GetTransform().scale;
    // The art faces left, so a positive x scale means left: with a y scale of 0.8 and the hero to
    // the left, x becomes 0.8 and the speed negative. Equal positions count as left, and a zero y
    // scale leaves x alone.
    const bool heroLeft = boss.GetTransform().Position().x >= hero.GetTransform().Position().x;
    const float size = std::abs(scale.y);
    if (size > 0) scale.x = heroLeft ? size : -size;
    if (auto* controller = boss.Get<kit::PlatformController>())
        controller->SetHorizontalSpeed((heroLeft ? -1.0f : 1.0f) * speed);
}

qe::SceneObject* BossKit::FindHero(qe::World& world) {
    for (qe::SceneObject* o : world.FindAllTagged("Player"))
        if (o->IsLiveInTree()) return o;
    return nullptr;
}

float BossKit::HeroHealth(qe::World& world) {
    qe::SceneObject* hero = FindHero(world);
    kit::Health* health = hero ? hero->Get<kit::Health>() : nullptr;
    // No live hero, or one without a Health, reads the same as a dead one: 0.
    return health ? health->CurrentHealth : 0;
}

void BossKit::DisarmTouch(qe::SceneObject& boss) {
    for (kit::DamageOnTouch* touch : boss.AllBelow<kit::DamageOnTouch>(true)) touch->DamageCaused = 0;
}

void BossKit::StopBody(qe::SceneObject& boss, bool colliderOff) {
    if (auto* controller = boss.Get<kit::PlatformController>()) controller->SetHorizontalSpeed(0);
    if (auto* body = boss.Get<qe::Body>()) {
        body->SetVelocity({0, 0});
        body->SetKinematic(true);
    }
    if (!colliderOff) return;
    if (auto* box = boss.Get<qe::Collider>()) box->SetEnabled(false);
}

void BossKit::PlayDeath(qe::SceneObject& boss, std::string_view animation, int track, float timeScale) {
    qe::SkeletonView* view = View(boss);
    if (!view) return;
    // The tracks below would show again once the fall has played, standing the corpse back up: without
    // them the fall's last pose holds.
    for (int below = 0; below < track; ++below) view->ClearTrack(below);
    view->Play(animation, false, track);
    // This slows the whole view, not one track, and it lasts: code that plays something afterwards
    // must set it back, as BossLevel100::Retrive does.
    view->timeScale = timeScale;
}

void BossKit::Play(qe::SceneObject& boss, std::string_view animation, bool loop, int track) {
    if (qe::SkeletonView* view = View(boss)) view->Play(animation, loop, track);
}

// Reads just the sign, and zero gives +1. For a walker turned by WalkToHero, +1 therefore means
// left.
float BossKit::Facing(const qe::SceneObject& boss) { return boss.GetTransform().scale.x < 0 ? -1.0f : 1.0f; }

qe::SceneObject* BossKit::Spawn(std::string_view templatePath, qe::Vec3 at) {
    return qe::Pools::Spawn(kPool, templatePath, {at.x, at.y, 0});
}

qe::SceneObject* BossKit::Shoot(std::string_view templatePath, qe::Vec3 at, qe::Vec2 velocity) {
    qe::SceneObject* shot = Spawn(templatePath, at);
    if (!shot) return nullptr;
    // A template without a BossShot is still spawned and returned, just not launched.
    if (auto* flight = shot->Get<BossShot>()) flight->Launch(velocity);
    return shot;
}
