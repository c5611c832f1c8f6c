/*
 * Chases the hero through the air. A check ten times a second decides whether the flyer is awake,
 * which way it faces and its current `speed`, and OnUpdate moves it by that value; `Speed` keeps
 * the authored one.
 */
#include "enemies/EnemyFly.h"
#include "enemies/CameraVisible.h"

#include "enemies/EnemyFlyShoot.h"
#include "enemies/EnemyModel.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/anim/SkeletonView.h"
#include "kit/Health.h"

void EnemyFly::Begin() {
    Play("Fly");
    ScheduleRepeating(&EnemyFly::CheckDistance, 0.1f, 0.1f);
}

void EnemyFly::Wake(bool on) {
    if (on == _awake) return;
    _awake = on;
    // Disabling the shooter also makes it give up the shared attack flag.
    for (qe::Component* c : Owner().All<EnemyFlyShoot>()) c->SetEnabled(on);
    if (qe::SkeletonView* view = EnemyModel::ViewOf(Owner())) view->timeScale = on ? 1.0f : 0.0f;
}

void EnemyFly::CheckDistance() {
    if (isDead) return;
    const qe::SceneObject* hero = FindHero(GetWorld(), player);
    if (!hero || DistanceToHero() > 40) {
        Wake(false);
        speed = 0;
        return;
    }
    Wake(true);
    GetTransform().scale.x = GetTransform().Position().x >= hero->GetTransform().Position().x ? scaleX : -scaleX;
    // The flag is shared by all shooters, so a flyer without EnemyFlyShoot ignores it.
    const bool hovers = EnemyFlyShoot::isAttacking && Owner().Get<EnemyFlyShoot>();
    speed = hovers ? 0 : Speed;
}

void EnemyFly::OnUpdate() {
    const qe::SceneObject* hero = player.Get();
    if (isDead || !hero || speed <= 0) return;
    qe::Vec3 at = GetTransform().Position();
    // Aim at the hero's chest rather than his feet.
    const qe::Vec3 target = hero->GetTransform().Position() + qe::Vec3{0, 0.8f, 0};
    const qe::Vec3 to = target - at;
    const float length = to.Length();
    const float step = speed * qe::Time::Step();
    // Stops short instead of overshooting, and avoids dividing by zero.
    if (length <= step || length < 1e-4f) return;
    at += to * (step / length);
    GetTransform().SetPosition(at);
}
