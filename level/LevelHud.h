#pragma once

namespace qe {
class World;
}

// The level's heads-up display: coin counter, level name, pause button and the pause panel.
class LevelHud final {
public:
    static void Build(qe::World& world);
};
