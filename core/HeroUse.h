#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Saved state of one hero: its id, level (from 1) and whether it is owned (Unlock 1).
struct HeroUse {
    int Id = 0;
    int Level = 1;
    int Unlock = 0;

    bool operator==(const HeroUse&) const = default;

    // "Id|Level|Unlock#" per hero, concatenated, e.g. "1|2|1#2|1|0#".
    static std::string ToText(const std::vector<HeroUse>& heroes);
    // The list written by ToText, or nothing when the text does not follow that form.
    static std::optional<std::vector<HeroUse>> Parse(std::string_view text);
};
