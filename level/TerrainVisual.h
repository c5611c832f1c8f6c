#pragma once
#include <vector>

#include "engine/physics/TileKind.h"
#include "engine/render/WorldVisual.h"
#include "level/TerrainMaterial.h"

// The level's ground, painted from its cells: earth with a rounded grass top, stone blocks, plank and
// ledge platforms. Only the cells in view are drawn.
class TerrainVisual final : public qe::WorldVisual {
public:
    TerrainVisual() { drawOrder = 10; }

    // Row 0 is the bottom row.
    void SetCells(int width, int height, std::vector<TerrainMaterial> materials, std::vector<qe::TileKind> kinds);
    TerrainMaterial At(int x, int y) const;
    bool SolidAt(int x, int y) const;

    void Draw(const qe::WorldDrawContext& context) override;

private:
    void DrawColumn(qe::DrawList& list, int x, int y0, int y1);
    void DrawDetails(qe::DrawList& list, int x, int y);
    void DrawGrassCap(qe::DrawList& list, int x, int y);
    void DrawStone(qe::DrawList& list, int x, int y);
    void DrawPlatform(qe::DrawList& list, int x, int y, TerrainMaterial m);

    int _width = 0;
    int _height = 0;
    std::vector<TerrainMaterial> _materials;
    std::vector<qe::TileKind> _kinds;
};
