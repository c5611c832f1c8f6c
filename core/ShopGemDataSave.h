#pragma once
#include <string>

// One row of the gem shop table: rows 0-4 are gem packs sold for money, later rows gold offers paid with gems.
struct ShopGemDataSave {
    int id = 0;
    std::string name;
    std::string price_usd;
    int amount_gem = 0;
    int amount_gold = 0;
    std::string package_id;
    std::string sale;
};
