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
        if (id < 1 || id > 9) return nullptr;
        int* const counts[] = {&NumBooster1, &NumBooster2, &NumBooster3, &NumBooster4, &NumBooster5,
                               &NumBooster6, &NumBooster7, &NumBooster8, &NumBooster9};
        return counts[id - 1];
    }
    const int* BoosterCount(int id) const { return const_cast<MyProfile*>(this)->BoosterCount(id); }
};
