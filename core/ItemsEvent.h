#pragma once
#include "engine/EventBus.h"

enum class ItemsType {
    Sword = 0,
    Star = 1,
    Coin = 2,
    BoxChallenge = 3,
};

// A pickup (or a challenge box) reported on the typed event bus with its count.
struct ItemsEvent {
    ItemsType itemsType = ItemsType::Sword;
    int NumberItems = 0;

    static void Trigger(ItemsType type, int count) { qe::EventBus::Trigger(ItemsEvent{type, count}); }
};
