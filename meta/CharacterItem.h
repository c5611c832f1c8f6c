#pragma once
#include <string>
#include <vector>

// A hero sold in the arena shop, from the "character" list of the shop data file. All fields are text
// as the file has them; ID and Price are read as numbers where they are used.
struct CharacterItem {
    std::string ID;
    std::string Name;
    std::string NameExtends;
    std::string Icon;
    std::string IconSkill;
    std::string DesSkill;
    std::string TypeMoney;
    std::string Price;

    int IdNumber() const;
    int PriceNumber() const;
    // The shop's heroes; none when the file has no such list. A missing file stops like every table.
    static std::vector<CharacterItem> Load();
};
