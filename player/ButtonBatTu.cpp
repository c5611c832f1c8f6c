/*
 * Both buttons become a hit on the hero's health, differing only in damage and seconds; the hero
 * is found by tag on first use and kept.
 */
#include "player/ButtonBatTu.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "kit/Health.h"

void ButtonBatTu::Hit(float damage, float seconds) {
    if (!Player.Get()) Player = qe::Ref<qe::SceneObject>(GetWorld().FindTagged("Player"));
    if (qe::SceneObject* p = Player.Get())
        if (auto* health = p->Get<kit::Health>()) health->Damage(damage, &Owner(), seconds, seconds);
}

void ButtonBatTu::ButtonBat() { Hit(0, timeBatTu); }
void ButtonBatTu::ButtonCancel() { Hit(1, 0.5f); }
