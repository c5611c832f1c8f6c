#pragma once
#include <array>
#include <string_view>

namespace qe {
class SceneManager;
}

// One small map per theme under tests/levels (not on the world map): the same ground, water pit and
// decorations in every look, as scenes "Theme Meadow", "Theme Cave" ... for screenshots and benchmarks.
class ThemeTestScenes final {
public:
    static constexpr int kFirstIndex = 960;
    static constexpr std::array<std::string_view, 8> kThemes = {"Meadow", "Forest",   "Dusk",  "Cave",
                                                                "River",  "Treetops", "Night", "Woods"};
    static void Register(qe::SceneManager& scenes);
};
