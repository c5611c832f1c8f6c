#pragma once

// What a booster slot shows: stocked, empty (tap to buy), locked by level, selected, or freshly cleared.
enum class StateBooster {
    Available = 0,
    NotAvailable = 1,
    Lock = 2,
    Selecteed = 3,
    Nothing = 4,
};
