/*
 * Flattens the visible tile layers of a map into one grid of materials and collision kinds, then
 * makes three objects from it. Two carry colliders, one for solid and one for one-way cells, and
 * the third draws the terrain. Later layers overwrite earlier ones cell by cell.
 */
#include "level/LevelTerrain.h"

#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/TileCollider.h"
#include "engine/tiled/TiledTile.h"
#include "kit/KitLayers.h"
#include "level/LevelBuildContext.h"
#include "level/TerrainMaterial.h"
#include "level/TerrainVisual.h"

namespace {

// Both vectors hold width times height entries, with cell (x, y) at y * width + x.
struct Cells {
    int width = 0, height = 0;
    std::vector<TerrainMaterial> materials;  // row 0 at the bottom
    std::vector<qe::TileKind> kinds;
};

// An explicit name wins over the material. Any other text, including none, falls back to the
// material's own behaviour.
qe::TileKind KindNamed(const std::string& name, TerrainMaterial material) {
    if (name == "Solid") return qe::TileKind::Solid;
    if (name == "OneWay") return qe::TileKind::OneWay;
    if (name == "None") return qe::TileKind::Empty;
    if (material == TerrainMaterial::None) return qe::TileKind::Empty;
    return IsOneWayMaterial(material) ? qe::TileKind::OneWay : qe::TileKind::Solid;
}

// Empty cells leave what a lower layer put there, and parts of a layer beyond the map's size are
// cut off.
void ReadLayer(const qe::TiledMap& map, const qe::TiledLayer& layer, Cells& cells) {
    const std::string layerCollision = layer.properties.String("collision");
    for (int row = 0; row < layer.height && row < cells.height; ++row) {
        for (int x = 0; x < layer.width && x < cells.width; ++x) {
            const qe::TiledCell cell = layer.Cell(x, row);
            if (cell.Empty()) continue;
            const qe::TiledTile* tile = map.TileOf(cell.gid);
            // A painted cell always ends up with a material: a gid without tile data, or a
            // material read as None, becomes Grass.
            const TerrainMaterial material =
                tile ? MaterialNamed(tile->properties.String("material")) : TerrainMaterial::Grass;
            // A collision set on the layer overrides that of every tile in it.
            const std::string collision = !layerCollision.empty()
                                              ? layerCollision
                                              : (tile ? tile->properties.String("collision") : std::string());
            // Tiled counts rows from the top and the grid from the bottom. In a map 20 wide and 10
            // high, x 3 in row 0 goes to index 183, and in row 9 to index 3.
            const size_t i = static_cast<size_t>(cells.height - 1 - row) * cells.width + x;
            cells.materials[i] = material == TerrainMaterial::None ? TerrainMaterial::Grass : material;
            cells.kinds[i] = KindNamed(collision, cells.materials[i]);
        }
    }
}

// Keeps a single kind, because solid and one-way ground sit on different physics layers and so
// need separate colliders.
qe::TileCollisionGrid GridOf(const Cells& cells, qe::TileKind kind) {
    qe::TileCollisionGrid grid(cells.width, cells.height);
    for (int y = 0; y < cells.height; ++y)
        for (int x = 0; x < cells.width; ++x)
            if (cells.kinds[static_cast<size_t>(y) * cells.width + x] == kind) grid.SetCell(x, y, kind);
    return grid;
}

}  // namespace

std::optional<std::string> LevelTerrain::Build(LevelBuildContext& context) {
    Cells cells{context.map.width, context.map.height, {}, {}};
    const size_t n = static_cast<size_t>(cells.width) * cells.height;
    cells.materials.assign(n, TerrainMaterial::None);
    cells.kinds.assign(n, qe::TileKind::Empty);
    // A hidden layer adds neither looks nor collision.
    for (const qe::TiledLayer& layer : context.map.layers)
        if (layer.kind == qe::TiledLayerKind::Tile && layer.visible) ReadLayer(context.map, layer, cells);

    qe::SceneObject& ground = context.Create("Ground", {0, 0});
    ground.SetLayer(kit::Layers::Platforms);
    ground.SetTag("Ground");
    ground.Add<qe::TileCollider>(GridOf(cells, qe::TileKind::Solid));
    qe::SceneObject& oneWay = context.Create("OneWayGround", {0, 0});
    oneWay.SetLayer(kit::Layers::OneWayPlatforms);
    oneWay.SetTag("Ground");
    oneWay.Add<qe::TileCollider>(GridOf(cells, qe::TileKind::OneWay));
    qe::SceneObject& look = context.Create("Terrain", {0, 0}, 0);
    auto& terrain = look.Add<TerrainVisual>();
    terrain.SetTheme(context.theme);
    terrain.SetCells(cells.width, cells.height, cells.materials, cells.kinds);
    return std::nullopt;
}
