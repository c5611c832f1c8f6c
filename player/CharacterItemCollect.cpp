/*
 * Turns two kinds of signals around the hero into effects. Tagged sensor zones write the static
 * Coin::Speed and MargnetItem::isHit, so one zone changes the pull for the coins in general.
 * Weapon hits arrive over the event bus between OnEnable and OnDisable; OnWeaponHit filters them
 * and HandleHero8MaxLevel10 then decides on the heal.
 */
#include "player/CharacterItemCollect.h"

#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/HeroUse.h"
#include "core/PlayGameFirstTime.h"
#include "engine/EventBus.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/Character.h"
#include "kit/GUIManager.h"
#include "kit/Health.h"
#include "player/CharacterControllerExtend.h"
#include "player/Coin.h"
#include "player/MargnetItem.h"

void CharacterItemCollect::OnEnable() {
    qe::EventBus::Listen<kit::WeaponHitEvent>(this, &CharacterItemCollect::OnWeaponHit);
}

void CharacterItemCollect::OnDisable() { qe::EventBus::StopListening<kit::WeaponHitEvent>(this); }

void CharacterItemCollect::OnSensorEnter(qe::Collider& other) {
    const qe::SceneObject& zone = other.Owner();
    if (zone.HasTag("BootCoinIn")) Coin::Speed = 30;
    if (zone.HasTag("BootCoinOut")) Coin::Speed = 20;
    if (zone.HasTag("TriggerMargnet")) MargnetItem::isHit = false;
}

void CharacterItemCollect::OnWeaponHit(kit::WeaponHitEvent hit) {
    // Owners are compared by the address of their scene object, so a hit by somebody else's weapon
    // ends here.
    if (!hit.owner || &hit.owner->Owner() != &Owner() || !hit.target || !hit.target->HasTag("Enemies")) return;
    if (PlayGameFirstTime::IsPlayFirstTime() || !ConnectData::HasInstance()) return;
    HandleHero8MaxLevel10(ConnectData::Instance()->MyItem.HeroSelect);
}

// Hero 8 from its tenth level heals 2 per hit landed, never above a tenth of the profile's hit points.
void CharacterItemCollect::HandleHero8MaxLevel10(int id) {
    if (id != 8 || !ConnectData::HasInstance()) return;
    // Stays 0 when the table has no record for hero 8, which then counts as too low a level.
    int level = 0;
    for (const HeroUse& hero : ConnectData::Instance()->TblHeroUse)
        if (hero.Id == 8) level = hero.Level;
    if (level <= 9) return;
    kit::Health* health = Owner().Get<kit::Health>();
    if (!health) return;
    const float m = static_cast<float>(ConnectData::Instance()->MyItem.Hp) / 10.0f;
    if (health->CurrentHealth >= m) return;
    // With m = 50, 45 becomes 47, while 48 or 49 lands on exactly 50, so the step of 2 can't
    // overshoot.
    health->CurrentHealth = health->CurrentHealth >= m - 2 ? m : health->CurrentHealth + 2;
    if (kit::GUIManager* gui = kit::GUIManager::Instance())
        gui->UpdateHealthBar(health->CurrentHealth, 0, m, "Player1");
    if (CharacterControllerExtend* hero = CharacterControllerExtend::Instance()) hero->ShowHeal();
}
