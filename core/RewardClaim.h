#pragma once

enum class TypeReward {
    Gold = 0,
    TicketArena = 1,
    TicketSpin = 2,
    Booster1 = 3,
    Booster2 = 4,
    Booster3 = 5,
    Booster4 = 6,
    Booster5 = 7,
    Booster6 = 8,
    Booster7 = 9,
    Booster8 = 10,
    MetarialHero = 11,
    MetarialPet = 12,
};

// A reward waiting to be shown by the reward-claim dialog.
struct RewardClaim {
    TypeReward Type = TypeReward::Gold;
    int Value = 0;
    bool operator==(const RewardClaim&) const = default;
};
