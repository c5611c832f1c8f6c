/*
 * Turns the hero's touch into a timed shield. OnCreate prepares a harmless DamageOnTouch, and
 * OnSensorEnter passes the duration on and schedules Vanish.
 */
#include "player/ShieldItem.h"

#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/DamageOnTouch.h"
#include "kit/Health.h"
#include "kit/KitLayers.h"
#include "player/CharacterItemCollect.h"

void ShieldItem::OnCreate() {
    auto& touch = Owner().Add<kit::DamageOnTouch>();
    touch.DamageCaused = 0;
    touch.invincibilityDuration = shieldSeconds;
    touch.TargetLayerMask = qe::LayerSet{kit::Layers::Player};
}

void ShieldItem::OnSensorEnter(qe::Collider& other) {
    // _taken keeps a second contact, arriving before Vanish has run, from repeating the effect and
    // the grant.
    if (_taken || !other.Owner().HasTag("Player") || !other.Owner().Get<kit::Health>()) return;
    _taken = true;
    // Written again here because shieldSeconds may have been changed since OnCreate copied it.
    if (auto* touch = Owner().Get<kit::DamageOnTouch>()) touch->invincibilityDuration = shieldSeconds;
    isCollectShield = true;
    if (CharacterItemCollect* collect = CharacterItemCollect::Instance()) collect->timeBatTu = shieldSeconds;
    if (!effect.empty()) qe::Pools::Spawn("Particles", effect, GetTransform().Position());
    // The touch damage of this same contact grants the time before the pickup goes at the frame's end.
    Schedule(&ShieldItem::Vanish, 0);
}

void ShieldItem::Vanish() { Owner().SetLive(false); }
