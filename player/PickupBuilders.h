#pragma once

// Registers the level-object builders of the hero's pickups (coins, knives, stars, sword tokens,
// magnets, shields, hand pieces, the fly and slow-motion pickups).
class PickupBuilders final {
public:
    static void Register();
};
