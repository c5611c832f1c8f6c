#pragma once

// The level object classes of the player folder: the pickups and the spring pad.
class PlayerObjectBuilders final {
public:
    static void Register();
};
