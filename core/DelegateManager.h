#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Singleton.h"

// Currency, win/lose, map and purchase events. The lists are plain statics: a listener adds its handler when
// enabled and removes the same (object, method) when disabled. OnStateMusic alone subscribes by
// compare-and-swap. Raising an event nobody hears does nothing.
class DelegateManager final : public qe::Component, public qe::ProcessSingleton<DelegateManager> {
public:
    static inline qe::Event<bool> dlgWinLose;
    static inline qe::Event<int, bool> dlgUpdateGold;
    static inline qe::Event<int, bool> dlgUpdateGem;
    static inline qe::Event<bool> dlgHandleLevelMap;
    static inline qe::Event<int> dlgLevelMap;
    static inline qe::Event<int> dlgBuyCharacterSuccessed;
    static inline qe::Event<int> dlgEquippedCharacterSuccessed;
    static inline qe::Event<int> dlgEnemyDead;
    static inline qe::AtomicEvent<bool> OnStateMusic;

    void OnCreate() override { Claim(this); }

    void OnWinLose(bool state) { dlgWinLose.Raise(state); }
    void OnUpdateGold(int amount, bool isPlus) { dlgUpdateGold.Raise(amount, isPlus); }
    void OnUpdateGem(int amount, bool isPlus) { dlgUpdateGem.Raise(amount, isPlus); }
    void HandleLevelMap(bool state) { dlgHandleLevelMap.Raise(state); }
    void OnClickLevelMap(int id) { dlgLevelMap.Raise(id); }
    void BuyCharacterSuccessed(int id) { dlgBuyCharacterSuccessed.Raise(id); }
    void EquippedCharacterSuccessed(int id) { dlgEquippedCharacterSuccessed.Raise(id); }
    void OnEnemyDead(int id) { dlgEnemyDead.Raise(id); }
    static void OnStateMusicInvoke(bool state) { OnStateMusic.Raise(state); }

    // Drops every subscription (tests start from silence).
    static void ClearAll();
};
