#pragma once
#include <cstdint>
#include <string>

// The player's profile: arena identity, profile gold, boosters, selected hero and its copied stats.
struct MyProfile {
    std::string NameArena;
    int IdAvatarArena = 0;
    std::string IdArena;
    int Level = 0;
    // Filled by the social login, never stored.
    std::string IdSocial;
    std::string NameSocial;
    int Star = 0;
    int Gold = 0;
    int GoldArena = 0;
    int PointArena = 0;
    int NumBooster1 = 0;
    int NumBooster2 = 0;
    int NumBooster3 = 0;
    int NumBooster4 = 0;
    int NumBooster5 = 0;
    int NumBooster6 = 0;
    int NumBooster7 = 0;
    int NumBooster8 = 0;
    int NumBooster9 = 0;
    int BoosterSelect = 0;
    int HeroSelect = 0;
    int64_t SeasonRankPlay = 0;
    int64_t SeasonRankCurrent = 0;
    int MyRanking = 0;
    int FreeRound = 0;
    int IdSkill = 0;
    int Hp = 0;
    int Damage = 0;
    float Speed = 0;
    int TicketArena = 0;
    int MaterialUpdateHero = 0;
    int MaterialUpdatePet = 0;

    // The count of booster id (1 ... 9), or nullptr for any other id.
    int* BoosterCount(int id) {
        switch (id) {
            case 1:
                return &NumBooster1;
            case 2:
                return &NumBooster2;
            case 3:
                return &NumBooster3;
            case 4:
                return &NumBooster4;
            case 5:
                return &NumBooster5;
            case 6:
                return &NumBooster6;
            case 7:
                return &NumBooster7;
            case 8:
                return &NumBooster8;
            case 9:
                return &NumBooster9;
            default:
                return nullptr;
        }
    }
};
