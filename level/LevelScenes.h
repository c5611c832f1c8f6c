#pragma once

namespace qe {
class SceneManager;
}

// The normal level scenes that ship with a map: "Level n" at build index n + 2.
class LevelScenes final {
public:
    static constexpr int kShippedLevels = 4;
    static constexpr const char* kPickupYard = "PickupYard";
    static constexpr int kPickupYardIndex = 900;
    static void Register(qe::SceneManager& scenes);
};
