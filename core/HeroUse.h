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
    // Every entry of a text that may be damaged: fields that read are kept, the others take a new hero's
    // values (id from the position, level 1, owned only for hero 1) and are named in `damaged` ("hero 2.Level").
    static std::vector<HeroUse> Recover(std::string_view text, std::vector<std::string>& damaged);
};
