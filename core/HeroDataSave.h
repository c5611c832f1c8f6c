#pragma once
#include <optional>
#include <string>
#include <string_view>

// The map hero: its level and the health, attack and defence it brings into a level.
struct HeroDataSave {
    int Level = 0;
    int Attack = 0;
    int Health = 0;
    int Defense = 0;

    bool operator==(const HeroDataSave&) const = default;

    std::string ToJson() const;
    // Missing members read 0; nothing when the text is not a JSON object of numbers.
    static std::optional<HeroDataSave> FromJson(std::string_view text);
};
