#pragma once
#include "engine/EventBus.h"

enum class CustomGameEventTypes {
    Null = 0,
    PlayerRevive = 1,
    HitBossPVP = 2,
    BossPVPDead = 3,
    CoinWhenMonsterDead = 4,
};

// The game's own record on the typed event bus.
struct CustomGameEvent {
    CustomGameEventTypes EventType = CustomGameEventTypes::Null;

    static void Trigger(CustomGameEventTypes type) { qe::EventBus::Trigger(CustomGameEvent{type}); }
};
