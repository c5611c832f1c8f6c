#pragma once
#include <cstdint>
#include <string_view>

// The look of a level, named by its map's `theme` property: the backdrop, the tint of its ground, the
// colour of its water. All of them belong to the forest season and share one style.
enum class LevelTheme : uint8_t { Meadow, Forest, Dusk, Cave, River, Treetops, Night, Woods };

inline constexpr int kLevelThemeCount = 8;

// Meadow for a name no look has: an old map keeps loading while its author picks a theme.
inline LevelTheme ThemeNamed(std::string_view name) {
    constexpr std::string_view names[kLevelThemeCount] = {"Meadow", "Forest",   "Dusk",  "Cave",
                                                          "River",  "Treetops", "Night", "Woods"};
    for (int i = 0; i < kLevelThemeCount; ++i)
        if (names[i] == name) return static_cast<LevelTheme>(i);
    return LevelTheme::Meadow;
}
