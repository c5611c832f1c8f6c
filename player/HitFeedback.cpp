/*
 * Listens for weapon hits while enabled and answers those dealt by its own owner with a spark, a
 * number, a shake and a short freeze. The freeze is a routine that sets the view's time scale to 0
 * and later puts the saved value back.
 */
#include "player/HitFeedback.h"

#include <cmath>

#include "engine/EventBus.h"
#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/SkeletonView.h"
#include "kit/CameraController.h"
#include "kit/Character.h"
#include "level/TextEffect.h"

void HitFeedback::OnEnable() { qe::EventBus::Listen<kit::WeaponHitEvent>(this, &HitFeedback::OnHit); }

void HitFeedback::OnDisable() {
    qe::EventBus::StopListening<kit::WeaponHitEvent>(this);
    // Being disabled in mid-freeze must not leave the animation at speed 0.
    if (_held) _held->timeScale = _heldScale;
    _held = nullptr;
}

void HitFeedback::OnHit(kit::WeaponHitEvent hit) {
    if (!hit.owner || &hit.owner->Owner() != &Owner()) return;
    const qe::Vec3 at = hit.at + qe::Vec3{0, 0.7f, 0};
    qe::Pools::Spawn("Bullet", kSpark, at);
    // Gives 1 for a target level with the hero or to its right, otherwise -1.
    const float dir = hit.at.x >= GetTransform().Position().x ? 1.0f : -1.0f;
    if (damageNumbers)
        TextEffect::Show(GetWorld(), at + qe::Vec3{0, 0.6f, 0}, static_cast<int>(std::lround(hit.damage)), false, false,
                         dir);
    if (screenShake)
        if (auto* camera = GetWorld().FindFirst<kit::CameraController>()) camera->Shake(shake);
    // A second freeze during the first would save 0 as the speed to restore, leaving the swing
    // stuck.
    if (!hit.thrown && !_held)
        if (auto* view = Owner().FindBelow<qe::SkeletonView>(true)) StartRoutine(HitStop(view));
}

qe::Routine HitFeedback::HitStop(qe::SkeletonView* view) {
    _held = view;
    _heldScale = view->timeScale;
    view->timeScale = 0;
    co_await qe::Wait(hitStopSeconds);
    view->timeScale = _heldScale;
    _held = nullptr;
}
