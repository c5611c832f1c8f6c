/*
 * Draws the frame counters as one block of text on a dark rounded panel in the top left corner,
 * every length scaled by uiScale.
 */
#include "app/FrameStats.h"

#include <cstdio>

#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"

void DrawStatsOverlay(qe::DrawList& list, qe::FontCache& fonts, const FrameStats& stats, float uiScale) {
    char text[256];
    std::snprintf(text, sizeof text, "%.0f fps\nupdate %.2f ms\nrender %.2f ms\nobjects %zu\ntriangles %zu", stats.fps,
                  stats.updateMs, stats.renderMs, stats.liveObjects, stats.triangles);
    qe::TextStyle style;
    style.pixelSize = 20 * uiScale;
    const qe::TextRun run{text, qe::Color::FromBytes(230, 255, 200)};
    const qe::Vec2 size = qe::TextLayout::Measure(fonts, {&run, 1}, style, 1e6f);
    const float pad = 10 * uiScale;
    // At uiScale 1 the panel starts at 10 and the text at 20, so adding 20 to the measured size
    // leaves 10 on each side.
    list.RoundedRect({pad, pad, size.x + 2 * pad, size.y + 2 * pad}, 8 * uiScale, qe::Color{0, 0, 0, 0.65f});
    const auto block = qe::TextLayout::Layout(fonts, {&run, 1}, style, size);
    qe::TextLayout::Draw(list, block, {2 * pad, 2 * pad});
}
