#pragma once
#include <string>

// One row of the booster table; booster n is row n - 1.
struct Booster {
    int Id = 0;
    std::string Name;
    int Damage = 0;
    int GoldBuy1 = 0;
    int GoldBuy2 = 0;
    int GoldBuy3 = 0;
    int Value1 = 0;
    int Value2 = 0;
    int Value3 = 0;
    int ValueDefault = 0;
    int CollDown = 0;
    float Spped = 0;
    float Timer = 0;
    int LevelUnlock = 0;
    std::string Info;
};
