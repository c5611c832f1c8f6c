#pragma once
#include <string>
#include <vector>

namespace qe {
class SceneManager;
class World;
}  // namespace qe

// The boss levels: "Level 20" of the map, and a test arena per boss outside the map's numbering (build
// indices from 500) that the arena and boss-challenge modes can play later.
class BossScenes final {
public:
    static constexpr int kFirstTestIndex = 500;
    struct Arena {
        std::string scene;
        std::string map;
    };
    static const std::vector<Arena>& TestArenas();
    static void Register(qe::SceneManager& scenes);
    // Builds a boss arena from its map and tells the HUD it is one: a boss fight with no level number,
    // titled with the boss's name. The modes that play an arena build it through here as well.
    static void BuildArena(qe::World& world, const std::string& map);
};
