/*
 * Derives map positions from a fixed level spacing and a height table; the trail height, the land
 * zones and the far gate are computed from the level points, so they follow when those change.
 */
#include "meta/MapLayout.h"

#include <algorithm>
#include <array>

namespace {

// Hand-set heights make the trail wander up and down the way a drawn map's road does.
constexpr std::array<float, MapLayout::kLevels> kHeights{-120, 40,  170, 60, -110, -190, -60, 110, 190, 50,
                                                         -130, -40, 150, 80, -100, -190, -50, 130, 40,  -20};

}  // namespace

qe::Vec2 MapLayout::LevelPoint(int id) {
    // Ids outside 1 to 20 take the nearest end, which also keeps the height index in range.
    const int i = std::clamp(id, 1, kLevels) - 1;
    float x = kFirstLevelX + kLevelStep * static_cast<float>(i);
    // The boss stands apart on its hill.
    if (id >= kLevels) x += 90;
    return {x, kHeights[static_cast<size_t>(i)]};
}

qe::Vec2 MapLayout::AreaPoint(int id) {
    if (id <= 1) return {380, -40};
    return {LevelPoint(kLevels).x + 420 + 300 * static_cast<float>(id - 2), 60};
}

float MapLayout::TrailY(float x) {
    if (x <= LevelPoint(1).x) return LevelPoint(1).y;
    for (int id = 1; id < kLevels; ++id) {
        const qe::Vec2 a = LevelPoint(id), b = LevelPoint(id + 1);
        // Straight line between two nodes: x 791 is halfway from level 1 to 2, so -120 + 160 * 0.5
        // gives -40.
        if (x <= b.x) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return LevelPoint(kLevels).y;
}

int MapLayout::Zone(float x) {
    if (x < LevelPoint(7).x + 130) return 0;
    if (x < LevelPoint(13).x + 130) return 1;
    if (x < LevelPoint(18).x + 130) return 2;
    if (x < LevelPoint(kLevels).x + 230) return 3;
    return 4;
}
