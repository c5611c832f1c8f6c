/*
 * Stores a grid of tile ids and draws the part of it that the camera sees. Draw turns the visible
 * world rectangle into column and row ranges, then emits a sprite quad or a coloured square per
 * filled cell. Only the object's position is used, not its rotation or scale.
 */
#include "engine/render/TileLayerView.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/render/DrawList.h"

namespace qe {

void TileLayerView::Resize(int w, int h) {
    width = std::max(0, w);
    height = std::max(0, h);
    // Clears the whole grid; old tiles are not carried over.
    tiles.assign(static_cast<size_t>(width) * height, 0);
}

int TileLayerView::At(int column, int row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) return 0;
    return tiles[static_cast<size_t>(row) * width + column];
}

void TileLayerView::Set(int column, int row, int tile) {
    if (column < 0 || row < 0 || column >= width || row >= height) return;
    tiles[static_cast<size_t>(row) * width + column] = tile;
}

void TileLayerView::Draw(const WorldDrawContext& context) {
    // The fields are public, so a size changed without Resize could make the indexing below run
    // past the list; such a layer is not drawn.
    if (tiles.size() != static_cast<size_t>(width) * height) return;
    const Vec2 origin = GetTransform().Position().XY();
    const RectF& v = context.visibleWorld;
    // Only the columns and rows the camera sees.
    const int c0 = std::max(0, static_cast<int>(std::floor(v.x - origin.x)));
    const int c1 = std::min(width, static_cast<int>(std::ceil(v.Right() - origin.x)));
    // Rows count down while world y goes up, so the upper edge gives the first row. With height
    // 10, origin 0 and y from 2 to 5 visible, rows 5 to 7 are drawn, at y = 4, 3 and 2.
    const int r0 = std::max(0, height - static_cast<int>(std::ceil(v.Bottom() - origin.y)));
    const int r1 = std::min(height, height - static_cast<int>(std::floor(v.y - origin.y)));
    for (int row = r0; row < r1; ++row)
        for (int col = c0; col < c1; ++col) {
            const int id = tiles[static_cast<size_t>(row) * width + col];
            if (id <= 0) continue;
            const float x = origin.x + static_cast<float>(col), y = origin.y + static_cast<float>(height - 1 - row);
            const size_t index = static_cast<size_t>(id - 1);
            if (index < tileset.size() && tileset[index]) {
                const Vec2 quad[4] = {{x, y + 1}, {x + 1, y + 1}, {x + 1, y}, {x, y}};
                context.list.Quad(tileset[index]->texture, quad, tileset[index]->uv, tint);
            } else if (index < palette.size()) {
                const Color p = palette[index];
                context.list.Rect({x, y, 1, 1}, {p.r * tint.r, p.g * tint.g, p.b * tint.b, p.a * tint.a});
            }
        }
}

}  // namespace qe
