#pragma once

// The level object classes of the level folder itself: spawn, checkpoints, moving platforms and their paths,
// the victory point, bounds, decor and slopes.
class LevelObjectBuilders final {
public:
    static void Register();
};
