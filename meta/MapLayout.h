#pragma once
#include "engine/Math.h"

// Where things sit on the world map, in canvas units of the scrolling content: x from the content's left
// edge, y from its vertical middle (the content is as tall as the screen). One place for the trail, so the
// art, the nodes and the tests agree.
class MapLayout final {
public:
    static constexpr int kLevels = 20;
    static constexpr int kAreas = 2;
    static constexpr float kContentWidth = 6300;
    static constexpr float kFirstLevelX = 660;
    static constexpr float kLevelStep = 262;

    // Centre of level id's node (1 ... 20).
    static qe::Vec2 LevelPoint(int id);
    // Centre of area id's gate (1 ... kAreas): area 1 opens the trail, area 2 waits past the boss.
    static qe::Vec2 AreaPoint(int id);
    // The trail's height at x, following the nodes (for placing decor clear of it).
    static float TrailY(float x);
    // Which look of land is under x: 0 meadow, 1 forest, 2 canyon, 3 the boss's volcano, 4 the next area.
    static int Zone(float x);
};
