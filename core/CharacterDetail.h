#pragma once
#include <string>

// A hero row, an upgrade row, or the merged per-hero row built at load (which adds LevelHero and IsUnlock).
struct CharacterDetail {
    int IdHero = 0;
    std::string Name;
    std::string NameExtends;
    std::string DesSkill;
    int PriceGold = 0;
    int PriceGoldArena = 0;
    int IdSkill = 0;
    std::string NameSkill;
    int LevelSkill = 0;
    int MeterialUpdate = 0;
    int GoldUpdate = 0;
    int Hp = 0;
    int Speed = 0;
    int Damage = 0;
    int LevelHero = 0;
    int IsUnlock = 0;
};
