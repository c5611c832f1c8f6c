/*
 * Shows or hides a badge object by weighing the hero table against the player's gold and upgrade
 * materials. While enabled it listens to two Relay events, and it recomputes the answer from the
 * full table on enabling and on each event, so no result is carried over between calls.
 */
#include "meta/ButtonHeroNotif.h"

#include "core/ConnectData.h"
#include "core/Relay.h"
#include "engine/SceneObject.h"

bool ButtonHeroNotif::BadgeOn() {
    if (!ConnectData::HasInstance()) return false;
    const ConnectData& data = *ConnectData::Instance();
    bool on = false;
    // Walked in table order; the last hero that has a say decides, as the roster has always shown it.
    for (const CharacterDetail& hero : data.TblInfoHero) {
        if (hero.IsUnlock == 1 && data.MyItem.MaterialUpdateHero >= hero.MeterialUpdate) on = true;
        // This assigns where the test above only switches on: with 500 gold, a price of 300 gives
        // true and a later 800 gives false again.
        if (hero.IdHero != 1 && hero.IdHero != 8 && hero.LevelHero != 10) on = data.MyItem.Gold >= hero.PriceGold;
    }
    return on;
}

void ButtonHeroNotif::OnEnable() {
    Relay::dlgOnUnlockNewHero.Add(this, &ButtonHeroNotif::OnRosterChanged);
    Relay::dlgUpdateHero.Add(this, &ButtonHeroNotif::OnRosterChanged);
    HandleNotif();
}

void ButtonHeroNotif::OnDisable() {
    Relay::dlgOnUnlockNewHero.Remove(this, &ButtonHeroNotif::OnRosterChanged);
    Relay::dlgUpdateHero.Remove(this, &ButtonHeroNotif::OnRosterChanged);
}

void ButtonHeroNotif::OnRosterChanged(int) { HandleNotif(); }

void ButtonHeroNotif::HandleNotif() {
    if (qe::SceneObject* badge = notif.Get()) badge->SetLive(BadgeOn());
}
