#pragma once
#include "engine/Event.h"

// Hero, booster and timer events of the menus. Subscription is compare-and-swap, so listeners may add and
// remove from any thread; raising runs the handlers in subscription order on the caller's thread.
class Relay final {
public:
    static inline qe::AtomicEvent<int> dlgOnClickEquip;
    static inline qe::AtomicEvent<int> dlgOnClickEquipHero;
    static inline qe::AtomicEvent<int> dlgOnClickHeroSelect;
    static inline qe::AtomicEvent<int> dlgOnUnlockNewHero;
    static inline qe::AtomicEvent<int> dlgUpdateHero;
    static inline qe::AtomicEvent<> dlgEventTimeStart;
    static inline qe::AtomicEvent<> dlgEventTimePause;
    static inline qe::AtomicEvent<> dlgEventTimeResume;

    static void OnClickBooster(int idBooster);
    static void OnClickSelectHeroArena(int idhero);
    static void OnClickSelectHeroUpdate(int idhero);
    static void OnUnlockNewHero(int idhero);
    static void OnUpdateHero(int idhero);
    static void OnTimeStart();

    // Drops every subscription (tests start from silence).
    static void ClearAll();
};
