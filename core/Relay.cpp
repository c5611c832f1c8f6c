#include "core/Relay.h"

void Relay::OnClickBooster(int idBooster) { dlgOnClickEquip.Invoke(idBooster); }
void Relay::OnClickSelectHeroArena(int idhero) { dlgOnClickEquipHero.Invoke(idhero); }
void Relay::OnClickSelectHeroUpdate(int idhero) { dlgOnClickHeroSelect.Invoke(idhero); }
void Relay::OnUnlockNewHero(int idhero) { dlgOnUnlockNewHero.Invoke(idhero); }
void Relay::OnUpdateHero(int idhero) { dlgUpdateHero.Invoke(idhero); }
void Relay::OnTimeStart() { dlgEventTimeStart.Invoke(); }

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
