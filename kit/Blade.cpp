/*
 * Runs a melee swing as a timed hit area. OnCreate builds a closed trigger child, WeaponUse
 * configures and opens it, Touch filters what it meets, and OnUpdate closes it once ActiveDuration
 * has passed on the blade's own clock.
 */
#include "kit/Blade.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RectCollider.h"
#include "kit/Health.h"
#include "kit/WeaponHitEvent.h"

namespace kit {

void BladeArea::Open() {
    _open = true;
    _hit.clear();
    SetEnabled(true);
}

void BladeArea::Close() {
    _open = false;
    SetEnabled(false);
}

void BladeArea::Touch(qe::Collider& other) {
    if (!_open) return;
    Health* health = other.Owner().Get<Health>();
    if (!health || std::find(_hit.begin(), _hit.end(), health) != _hit.end()) return;
    // Rejected targets are not recorded, so one that stops being invulnerable while the area is
    // open can still be hit by a later touch.
    if (!TargetLayerMask.Contains(other.Owner().Layer()) || health->Invulnerable || health->IsDead()) return;
    _hit.push_back(health);
    const float before = health->CurrentHealth;
    DamageOnTouch::Touch(other);
    // The hit event goes out only if health really dropped, so a touch that took nothing stays
    // silent.
    if (health->CurrentHealth < before)
        WeaponHitEvent::Trigger({owner, &other.Owner(), DamageCaused, other.Owner().GetTransform().Position(), false});
}

void Blade::OnCreate() {
    qe::SceneObject& area = GetWorld().CreateObject("DamageArea", &Owner());
    area.SetLayer(Layers::PlayerAttack);
    area.GetTransform().SetOrderIndex(0);
    _box = &area.Add<qe::RectCollider>(AreaSize);
    _box->SetTrigger(true);
    _area = &area.Add<BladeArea>();
    _area->invincibilityDuration = 0;
    _area->Close();
}

void Blade::ApplyArea() {
    if (!_box || !_area) return;
    _box->SetSize(AreaSize);
    _area->GetTransform().pos = {AreaOffset.x * Direction(), AreaOffset.y, 0};
    _area->DamageCaused = DamageCaused;
    _area->TargetLayerMask = TargetLayerMask;
    _area->owner = _owner;
}

void Blade::WeaponUse() {
    ApplyArea();
    _area->Open();
    _usedAt = _clock;
}

void Blade::OnUpdate() {
    _clock += qe::Time::Step();
    // Used at 2.0 with a duration of 0.15, the area closes at the first update whose clock reaches
    // 2.15.
    if (_area && _area->IsOpen() && _clock - _usedAt >= ActiveDuration) _area->Close();
    Weapon::OnUpdate();
}

}  // namespace kit
