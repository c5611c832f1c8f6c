#pragma once
#include <vector>

#include "engine/render/SpriteRegion.h"
#include "engine/render/WorldVisual.h"

namespace qe {

// A grid of tiles, one world unit each, with its bottom-left corner at the object's position. Row 0
// is the top row (as map files store them). Tile 0 is empty; tile n draws tileset[n - 1], or, where
// the tileset has no sprite for it, a plain square of palette[n - 1].
class TileLayerView final : public WorldVisual {
public:
    int width = 0;
    int height = 0;
    std::vector<int> tiles;  // width * height, row by row from the top
    std::vector<const SpriteRegion*> tileset;
    std::vector<Color> palette;
    Color tint = Color::White();

    void Resize(int w, int h);
    int At(int column, int row) const;
    void Set(int column, int row, int tile);
    void Draw(const WorldDrawContext& context) override;
};

}  // namespace qe
