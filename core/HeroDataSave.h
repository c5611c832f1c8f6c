#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The map hero: its level and the health, attack and defence it brings into a level.
struct HeroDataSave {
    int Level = 0;
    int Attack = 0;
    int Health = 0;
    int Defense = 0;

    bool operator==(const HeroDataSave&) const = default;

    std::string ToJson() const;
    // Members that are missing, or are not numbers an int holds, take their value in `fresh` (the new hero; 0
    // without one); the names of the ones that did not read go to `damaged`. Nothing when the text is not a
    // JSON object at all.
    static std::optional<HeroDataSave> FromJson(std::string_view text, std::vector<std::string>* damaged = nullptr,
                                                const HeroDataSave* fresh = nullptr);
};
