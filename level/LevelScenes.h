#pragma once
#include <filesystem>
#include <vector>

namespace qe {
class SceneManager;
}

// The normal level scenes that ship with a map: "Level n" at build index n + 2. A level is on the list when
// its map is in the assets, so a new level needs no code; the boss level 20 is registered with the bosses.
class LevelScenes final {
public:
    static constexpr int kLastNormalLevel = 19;
    // The normal levels whose map is under the assets folder, in order.
    static std::vector<int> Shipped(const std::filesystem::path& assets);
    static constexpr const char* kPickupYard = "PickupYard";
    static constexpr int kPickupYardIndex = 900;
    static void Register(qe::SceneManager& scenes);
};
