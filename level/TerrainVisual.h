#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/TileKind.h"
#include "engine/render/WorldVisual.h"
#include "level/LevelTheme.h"
#include "level/TerrainMaterial.h"
#include "level/TerrainPalette.h"

// The level's ground, painted from its cells: earth with a rounded grass top, stone blocks, plank and
// ledge platforms. It is drawn in square chunks of cells that the renderer keeps as images, so a
// scrolling level paints a chunk once when it comes into view and then only copies it.
class TerrainVisual final : public qe::WorldVisual {
public:
    TerrainVisual() { drawOrder = 10; }

    // Row 0 is the bottom row.
    void SetCells(int width, int height, std::vector<TerrainMaterial> materials, std::vector<qe::TileKind> kinds);
    // The ground's colours; the meadow's until a level names its theme.
    void SetTheme(LevelTheme theme);
    TerrainMaterial At(int x, int y) const;
    bool SolidAt(int x, int y) const;

    void Draw(const qe::WorldDrawContext& context) override;

private:
    static constexpr int kChunk = 4;  // cells along a chunk's side
    // Every cell in [x0, x1] x [y0, y1], in the order the art is layered: earth, details, tops.
    void DrawCells(qe::DrawList& list, int x0, int x1, int y0, int y1);
    void DrawColumn(qe::DrawList& list, int x, int y0, int y1);
    void DrawDetails(qe::DrawList& list, int x, int y);
    void DrawGrassCap(qe::DrawList& list, int x, int y);
    void DrawStone(qe::DrawList& list, int x, int y);
    void DrawPlatform(qe::DrawList& list, int x, int y, TerrainMaterial m);

    int _width = 0;
    int _height = 0;
    std::vector<TerrainMaterial> _materials;
    std::vector<qe::TileKind> _kinds;
    TerrainPalette _palette = TerrainPaletteOf(LevelTheme::Meadow);
    uint32_t _revision = 0;  // new cells, new chunk images
};
