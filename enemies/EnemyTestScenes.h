#pragma once

namespace qe {
class SceneManager;
}

// The enemy and trap test levels and galleries kept under tests/levels (not on the world map), as scenes
// a developer can open with --scene ("Test Walkers", "Gallery Enemies" ...) and that the replay tests load.
class EnemyTestScenes final {
public:
    static constexpr int kFirstIndex = 900;
    static void Register(qe::SceneManager& scenes);
};
