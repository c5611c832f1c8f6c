/*
 * Forwards menu calls to static events, passing the hero or booster id along unchanged where there
 * is one. The events are shared by the whole process, so a subscription outlasts the menu that
 * made it unless it is removed.
 */
#include "core/Relay.h"

void Relay::OnClickBooster(int idBooster) { dlgOnClickEquip.Raise(idBooster); }
void Relay::OnClickSelectHeroArena(int idhero) { dlgOnClickEquipHero.Raise(idhero); }
void Relay::OnClickSelectHeroUpdate(int idhero) { dlgOnClickHeroSelect.Raise(idhero); }
void Relay::OnUnlockNewHero(int idhero) { dlgOnUnlockNewHero.Raise(idhero); }
void Relay::OnUpdateHero(int idhero) { dlgUpdateHero.Raise(idhero); }
void Relay::OnTimeStart() { dlgEventTimeStart.Raise(); }

// A new event has to be added here too, or its handlers would survive the clearing.
void Relay::ClearAll() {
    dlgOnClickEquip.Clear();
    dlgOnClickEquipHero.Clear();
    dlgOnClickHeroSelect.Clear();
    dlgOnUnlockNewHero.Clear();
    dlgUpdateHero.Clear();
    dlgEventTimeStart.Clear();
    dlgEventTimePause.Clear();
    dlgEventTimeResume.Clear();
}
