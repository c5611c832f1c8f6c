/*
 * Checks the hero's distance every second and switches the owner's behaviours to match. FindHero
 * fills the cached reference, GetDistance measures from it, and HandleComponent applies the result
 * to components and to the skeleton's time scale.
 */
#include "enemies/CameraVisible.h"

#include <limits>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/SkeletonView.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "kit/Health.h"

// Searches by tag only while the cache is empty; returns null when no hero is found.
qe::SceneObject* FindHero(qe::World& world, qe::Ref<qe::SceneObject>& cache) {
    if (!cache) cache = qe::Ref<qe::SceneObject>(world.FindTagged("Player"));
    return cache.Get();
}

namespace {
// Drawing, physics and health stay on: a sleeping enemy is still seen, stood on and hit.
bool IsBehaviour(const qe::Component* c) {
    // CameraVisible itself is excluded, since it has to stay on to wake the others.
    return !dynamic_cast<const CameraVisible*>(c) && !dynamic_cast<const qe::WorldVisual*>(c) &&
           !dynamic_cast<const qe::Collider*>(c) && !dynamic_cast<const qe::Body*>(c) &&
           !dynamic_cast<const kit::Health*>(c);
}
}  // namespace

void CameraVisible::OnStart() {
    FindHero(GetWorld(), player);
    ScheduleRepeating(&CameraVisible::CheckDistance, 1, 1);
}

float CameraVisible::GetDistance() const {
    qe::SceneObject* hero = player.Get();
    if (!hero) return std::numeric_limits<float>::max();
    return (hero->GetTransform().Position() - GetTransform().Position()).Length();
}

void CameraVisible::CheckDistance() {
    // Until a hero is found, nothing is switched.
    if (!FindHero(GetWorld(), player)) return;
    HandleComponent(GetDistance() <= distance);
}

void CameraVisible::HandleComponent(bool on) {
    for (qe::Component* c : Owner().All<qe::Component>())
        if (IsBehaviour(c)) c->SetEnabled(on);
    if (qe::SceneObject* model = anim.Get())
        if (auto* view = model->Get<qe::SkeletonView>()) view->timeScale = on ? 1.0f : 0.0f;
}
