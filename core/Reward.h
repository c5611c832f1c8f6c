#pragma once
#include <string>

// One row of the arena reward table. The booster and spin fields are filled by no table.
struct Reward {
    int Id = 0;
    int Gold = 0;
    int CoinArena = 0;
    int TicketArena = 0;
    std::string Des;
    int IdBooster = 0;
    int SpinTicket = 0;
    int Booster1 = 0;
    int Booster2 = 0;
    int Booster3 = 0;
    int Booster4 = 0;
    int Booster5 = 0;
    int Booster6 = 0;
    int Booster7 = 0;
};
