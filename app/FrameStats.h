#pragma once
#include <cstddef>

namespace qe {
class DrawList;
class FontCache;
}  // namespace qe

// What the F3 overlay shows, smoothed over the last half second.
struct FrameStats {
    double fps = 0;
    double updateMs = 0;
    double renderMs = 0;
    size_t liveObjects = 0;
    size_t triangles = 0;
};

void DrawStatsOverlay(qe::DrawList& list, qe::FontCache& fonts, const FrameStats& stats, float uiScale);
