/*
 * Paints the level's grid of cells in square chunks, each wrapped in a cached layer. Draw picks
 * the chunks in view and DrawCells builds each one in layers: columns of earth, then stone and
 * small details, then grass caps and one-way platforms. The kinds decide what is solid, while the
 * materials decide how it looks. SetCells and SetTheme raise _revision, which feeds the layers'
 * version, so a new map or theme is not mistaken for the cached one. Variation comes from hashing
 * cell coordinates, so a cell looks the same whichever chunk draws it.
 */
#include "level/TerrainVisual.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "level/ArtDraw.h"

// Both lists must hold width * height entries, because At and SolidAt check coordinates against
// the size and not against the lists.
void TerrainVisual::SetCells(int width, int height, std::vector<TerrainMaterial> materials,
                             std::vector<qe::TileKind> kinds) {
    _width = width;
    _height = height;
    _materials = std::move(materials);
    _kinds = std::move(kinds);
    ++_revision;
}

void TerrainVisual::SetTheme(LevelTheme theme) {
    _palette = TerrainPaletteOf(theme);
    ++_revision;
}

// Anything off the map is None, so callers can ask about neighbours without checking the edges
// first.
TerrainMaterial TerrainVisual::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return TerrainMaterial::None;
    // Cells are stored row by row from y = 0: in a map 10 wide, cell (3, 2) is entry 2 * 10 + 3 =
    // 23.
    return _materials[static_cast<size_t>(y) * _width + x];
}

bool TerrainVisual::SolidAt(int x, int y) const {
    // Below the map counts as solid so the bottom row of ground never shows an underside.
    if (y < 0) return x >= 0 && x < _width && SolidAt(x, 0);
    // Beyond the sides and above the map is open, so ground at the border gets its side shading
    // and the top row can carry grass.
    if (x < 0 || x >= _width || y >= _height) return false;
    return _kinds[static_cast<size_t>(y) * _width + x] == qe::TileKind::Solid;
}

void TerrainVisual::Draw(const qe::WorldDrawContext& context) {
    const qe::RectF view = context.visibleWorld;
    // Rounded down rather than cut towards zero: with the view wholly left of the map, the last
    // chunk must come out as -1 so that the loop does not run.
    const int cx0 = std::max(0, static_cast<int>(std::floor(view.x / kChunk)));
    const int cx1 = std::min((_width - 1) / kChunk, static_cast<int>(std::floor(view.Right() / kChunk)));
    const int cy0 = std::max(0, static_cast<int>(std::floor(view.y / kChunk)));
    const int cy1 = std::min((_height - 1) / kChunk, static_cast<int>(std::floor(view.Bottom() / kChunk)));
    const qe::Affine2D& toPixels = context.worldToPixels;
    const uint32_t version = ArtDraw::LayerVersion(context.pixelsPerUnit, _revision);
    qe::DrawList& list = context.list;
    for (int cy = cy0; cy <= cy1; ++cy)
        for (int cx = cx0; cx <= cx1; ++cx) {
            const float wx = static_cast<float>(cx * kChunk), wy = static_cast<float>(cy * kChunk);
            // Chunk edges on whole pixels, each shared with the neighbour, so chunks tile without seams.
            const qe::Vec2 topLeft = toPixels.Apply({wx, wy + kChunk}), bottomRight = toPixels.Apply({wx + kChunk, wy});
            // World y grows upwards and pixel y downwards, so the chunk's upper edge, wy + kChunk,
            // gives the smaller pixel value and b - t is positive.
            const float l = std::round(topLeft.x), t = std::round(topLeft.y);
            const float r = std::round(bottomRight.x), b = std::round(bottomRight.y);
            // Row and column are packed into one number, so row 2, column 3 gives 131075. It stays
            // unique while there are fewer than 65536 columns.
            list.BeginCached(ArtDraw::LayerKey(this, static_cast<uint64_t>(cy) * 65536 + static_cast<uint64_t>(cx)),
                             version, {l, t, r - l, b - t});
            // The ring of cells around the chunk is drawn as well, and without the clip its art
            // would be painted over the neighbouring chunks a second time.
            list.PushClip({wx, wy, static_cast<float>(kChunk), static_cast<float>(kChunk)});
            // Art reaches a little past its cell, so the ring of cells around the chunk is drawn too.
            DrawCells(list, cx * kChunk - 1, cx * kChunk + kChunk, cy * kChunk - 1, cy * kChunk + kChunk);
            list.PopClip();
            list.EndCached();  // a chunk of sky only keeps nothing
        }
}

// The bounds are inclusive and may lie outside the map; they are trimmed here. An empty map gives
// an upper bound of -1, so no loop runs.
void TerrainVisual::DrawCells(qe::DrawList& list, int x0, int x1, int y0, int y1) {
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(_width - 1, x1);
    y1 = std::min(_height - 1, y1);
    for (int x = x0; x <= x1; ++x) DrawColumn(list, x, y0, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!SolidAt(x, y)) continue;
            // Stone covers the earth that DrawColumn has already laid in this cell. Any other
            // solid cell, whatever its material, keeps the earth and gets details on top.
            if (At(x, y) == TerrainMaterial::Stone)
                DrawStone(list, x, y);
            else
                DrawDetails(list, x, y);
        }
    // Needs a pass of its own, because caps reach past their cell at the sides and the top. Drawn
    // in the loop above, they would be painted over by the next stone block.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const TerrainMaterial m = At(x, y);
            if (SolidAt(x, y) && m == TerrainMaterial::Grass && !SolidAt(x, y + 1))
                DrawGrassCap(list, x, y);
            else if (!SolidAt(x, y) && m != TerrainMaterial::None)
                DrawPlatform(list, x, y, m);
        }
}

// Earth is one quad per run of solid cells in a column, darkening with depth below its surface, so deep
// ground reads as one mass rather than as tiles.
void TerrainVisual::DrawColumn(qe::DrawList& list, int x, int y0, int y1) {
    const float fx = static_cast<float>(x);
    for (int y = y1; y >= y0;) {
        if (!SolidAt(x, y)) {
            --y;
            continue;
        }
        // The run found here may be cut short by the drawn range, so the climb to its real surface
        // goes on up to the map's top.
        const int top = y;
        while (y >= y0 && SolidAt(x, y)) --y;
        const int bottom = y + 1;
        int surface = top;
        while (surface + 1 < _height && SolidAt(x, surface + 1)) ++surface;
        // The sides are shaded by what lies beside the run's real top, wherever the drawn range cuts it.
        const float ground = static_cast<float>(surface + 1);
        // With the surface at 10, a height of 7.5 gives 2.5 / 5 = 0.5, halfway between the two
        // earth colours. From five cells down it stays at the dark one.
        auto colorAt = [&](float height) {
            return ArtDraw::Mix(_palette.dirtTop, _palette.dirtBottom,
                                std::clamp((ground - height) / 5.0f, 0.0f, 1.0f));
        };
        const float hi = static_cast<float>(top + 1), lo = static_cast<float>(bottom);
        // Each column is 0.01 wider on both sides, so that no thin gap shows between neighbours.
        ArtDraw::VGradient(list, {fx - 0.01f, lo, 1.02f, hi - lo}, colorAt(hi), colorAt(lo));
        if (!SolidAt(x - 1, surface)) list.Rect({fx, lo, 0.07f, hi - lo}, ArtDraw::Shade(_palette.dirtBottom, 0.85f));
        if (!SolidAt(x + 1, surface))
            list.Rect({fx + 0.93f, lo, 0.07f, hi - lo}, ArtDraw::Shade(_palette.dirtBottom, 0.85f));
        // Looks at the real cell below and not at the drawn range, so a run cut off by y0 gets no
        // false underside.
        if (bottom > 0 && !SolidAt(x, bottom - 1))
            list.Rect({fx, lo, 1, 0.1f}, ArtDraw::Shade(_palette.dirtBottom, 0.8f));
    }
}

void TerrainVisual::DrawDetails(qe::DrawList& list, int x, int y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // The grain line's hash is given 0 in place of x, so all cells of a row share one height and
    // the line joins up. The knot's hash does use x, so each cell decides for itself.
    if (_palette.grain) {
        // Bark: a grain line across the cell, unbroken from one cell to the next, and now and then a knot.
        const float gy = fy + 0.3f + 0.4f * ArtDraw::Hash(0, y, 3);
        list.Rect({fx - 0.01f, gy, 1.02f, 0.045f}, ArtDraw::Shade(_palette.pebble, 0.95f));
        if (ArtDraw::Hash(x, y, 4) > 0.8f)
            ArtDraw::Ellipse(list, {fx + 0.5f, gy + 0.02f}, {0.14f, 0.08f}, _palette.pebble, 12);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const float h = ArtDraw::Hash(x, y, i);
        if (h > 0.5f) continue;
        // The hash that lets a pebble appear also sets its height. As it is at most 0.5 here, the
        // centre lies no higher than 0.4 in the cell, clear of a grass cap above.
        const qe::Vec2 c{fx + 0.2f + 0.6f * ArtDraw::Hash(x, y, i + 7), fy + 0.15f + 0.5f * h};
        ArtDraw::Ellipse(list, c, {0.08f, 0.055f}, ArtDraw::Shade(_palette.pebble, 1.0f + 0.15f * h), 10);
    }
}

void TerrainVisual::DrawGrassCap(qe::DrawList& list, int x, int y) {
    const float fx = static_cast<float>(x), top = static_cast<float>(y + 1);
    // An end is open beside a gap or beside a wall that rises higher, and there the cap reaches
    // 0.08 further. Next to a cell with the same open top it stops flush, so the two caps meet.
    const bool openLeft = !SolidAt(x - 1, y) || SolidAt(x - 1, y + 1);
    const bool openRight = !SolidAt(x + 1, y) || SolidAt(x + 1, y + 1);
    const float left = fx - (openLeft ? 0.08f : 0.0f), right = fx + 1 + (openRight ? 0.08f : 0.0f);
    // The dark strip runs from 0.34 below the surface to 0.06 above it, and the green one from
    // 0.26 below to 0.04 above. That leaves a dark rim of 0.08 underneath and 0.02 on top.
    list.RoundedRect({left, top - 0.34f, right - left, 0.40f}, openLeft || openRight ? 0.14f : 0.0f,
                     _palette.grassDark);
    list.RoundedRect({left, top - 0.26f, right - left, 0.30f}, openLeft || openRight ? 0.12f : 0.0f, _palette.grass);
    // The highlight stops 0.1 short of an open end to keep off the rounded corner, and runs right
    // through where caps meet.
    list.Rect({left + (openLeft ? 0.1f : 0), top - 0.03f, right - left - (openLeft ? 0.1f : 0) - (openRight ? 0.1f : 0),
               0.05f},
              _palette.grassLight);
    // Tufts hang over the earth below the cap, at places fixed in the world so neighbouring cells join up.
    for (int i = 0; i < 3; ++i) {
        const float cx = fx + 0.18f + 0.32f * i;
        const float r = 0.07f + 0.04f * ArtDraw::Hash(x, y, i + 3);
        list.Circle({cx, top - 0.32f}, r, _palette.grass);
    }
    if (ArtDraw::Hash(x, y, 11) > 0.6f) {
        const float bx = fx + 0.2f + 0.6f * ArtDraw::Hash(x, y, 12);
        ArtDraw::Quad(list, {bx - 0.05f, top}, {bx + 0.05f, top}, {bx + 0.02f, top + 0.18f}, {bx - 0.01f, top + 0.2f},
                      _palette.grassDark);
    }
}

void TerrainVisual::DrawStone(qe::DrawList& list, int x, int y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    list.Rect({fx - 0.005f, fy - 0.005f, 1.01f, 1.01f}, _palette.stoneDark);
    // The face is inset by 0.05 at the sides, so two blocks side by side show a dark joint 0.1
    // wide.
    list.RoundedRect({fx + 0.05f, fy + 0.06f, 0.9f, 0.88f}, 0.12f, _palette.stone);
    list.RoundedRect({fx + 0.1f, fy + 0.55f, 0.8f, 0.32f}, 0.1f, ArtDraw::Shade(_palette.stone, 1.1f));
    if (ArtDraw::Hash(x, y, 5) > 0.5f)
        list.Line({fx + 0.3f, fy + 0.2f}, {fx + 0.45f, fy + 0.45f}, 0.035f, ArtDraw::Shade(_palette.stoneDark, 0.9f));
}

void TerrainVisual::DrawPlatform(qe::DrawList& list, int x, int y, TerrainMaterial m) {
    const float fx = static_cast<float>(x), top = static_cast<float>(y + 1);
    const bool wood = m == TerrainMaterial::Wood;
    const qe::Color face = wood ? _palette.wood : _palette.stone;
    const qe::Color dark = wood ? _palette.woodDark : _palette.stoneDark;
    // The solid test is needed as well, because a solid cell may carry the same material without
    // being part of the platform.
    const bool leftEnd = At(x - 1, y) != m || SolidAt(x - 1, y);
    const bool rightEnd = At(x + 1, y) != m || SolidAt(x + 1, y);
    // In the middle of a platform, cell 4 spans 3.99 to 5.01 and overlaps its neighbours; standing
    // alone it spans 4.04 to 4.96.
    const float left = fx + (leftEnd ? 0.04f : -0.01f), right = fx + 1 - (rightEnd ? 0.04f : -0.01f);
    // Posts under the plank's ends, then the plank with its darker underside and a lit top edge.
    if (leftEnd) list.Rect({fx + 0.12f, top - 0.75f, 0.14f, 0.5f}, dark);
    if (rightEnd) list.Rect({fx + 0.74f, top - 0.75f, 0.14f, 0.5f}, dark);
    // Both shapes share the top edge, and the face is 0.1 shorter, which leaves the dark one
    // showing as the underside.
    list.RoundedRect({left, top - 0.4f, right - left, 0.4f}, leftEnd || rightEnd ? 0.1f : 0.0f, dark);
    list.RoundedRect({left, top - 0.3f, right - left, 0.3f}, leftEnd || rightEnd ? 0.08f : 0.0f, face);
    list.Rect({left + 0.04f, top - 0.07f, right - left - 0.08f, 0.05f}, ArtDraw::Shade(face, 1.15f));
    if (wood && _palette.grain) {
        // A bough of bark: grain running along it, a knot now and then.
        list.Rect({left + 0.02f, top - 0.2f, right - left - 0.04f, 0.03f}, dark);
        if (ArtDraw::Hash(x, y, 6) > 0.7f) ArtDraw::Ellipse(list, {fx + 0.5f, top - 0.14f}, {0.1f, 0.05f}, dark, 10);
    } else if (wood) {
        // Plain planks get a seam and a dot. Stone ledges match neither branch and keep a bare
        // face.
        list.Line({fx + 0.5f, top - 0.28f}, {fx + 0.5f, top - 0.04f}, 0.03f, dark);
        list.Circle({fx + 0.25f, top - 0.16f}, 0.03f, dark);
    }
}
