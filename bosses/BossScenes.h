#pragma once
#include <string>
#include <vector>

namespace qe {
class SceneManager;
}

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
};
