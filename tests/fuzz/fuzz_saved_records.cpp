// A saved record of any content (player data, map hero, hero roster): what reads is kept, and a recovered
// record saves to a text that reads back whole, with nothing damaged.
#include "core/HeroDataSave.h"
#include "core/HeroUse.h"
#include "core/PlayerData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = FuzzText(data, size);
    std::vector<std::string> damaged;
    if (const auto player = PlayerData::FromJson(text, &damaged)) {
        damaged.clear();
        const auto again = PlayerData::FromJson(player->ToJson(), &damaged);
        if (!again || *again != *player || !damaged.empty()) __builtin_trap();
    }
    damaged.clear();
    const HeroDataSave fresh{1, 5, 40, 2};
    if (const auto hero = HeroDataSave::FromJson(text, &damaged, &fresh)) {
        damaged.clear();
        const auto again = HeroDataSave::FromJson(hero->ToJson(), &damaged);
        if (!again || *again != *hero || !damaged.empty()) __builtin_trap();
    }
    damaged.clear();
    const std::vector<HeroUse> heroes = HeroUse::Recover(text, damaged);
    if (!heroes.empty()) {
        const auto again = HeroUse::Parse(HeroUse::ToText(heroes));
        if (!again || *again != heroes) __builtin_trap();
    }
    return 0;
}
