/*
 * Turns a document into a TiledMap in a fixed order: header, tilesets, then the layer tree. Both
 * document forms arrive here as one JSON tree, so the readers below handle a single shape. Layers
 * come last because tile cells and tile objects are checked against the tilesets already stored in
 * _map. The shared context supplies typed field access, running totals across the map, and the
 * location put into errors.
 */
#include "engine/tiled/TiledMapParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "engine/tiled/TiledFormat.h"
#include "engine/tiled/TiledLimits.h"
#include "engine/tiled/TiledObjectParser.h"
#include "engine/tiled/TiledTileData.h"
#include "engine/tiled/TiledTilesetParser.h"

namespace qe {

// _properties is built from _context, so _context must stay declared first in the class. The
// options are kept by reference and must outlive the parser.
TiledMapParser::TiledMapParser(std::string name, std::filesystem::path file, const TiledLoadOptions& options)
    : _context(std::move(name)), _properties(_context, options.types), _options(options), _file(std::move(file)) {}

TiledMap TiledMapParser::Parse(std::string_view text) {
    std::string why;
    std::optional<nlohmann::json> parsed = TiledFormat::Parse(text, _file, &why);
    if (!parsed) _context.Fail(why);
    const nlohmann::json& root = *parsed;
    if (!root.is_object()) _context.Fail("not a Tiled map (the document is not a JSON object)");
    _map.file = _context.File();
    ReadHeader(root);
    ReadTilesets(root);
    _map.layers = ReadLayers(_context.Array(root, "layers"), {}, 0);
    // Moves the member out, so a parser is good for one Parse call.
    return std::move(_map);
}

void TiledMapParser::ReadHeader(const nlohmann::json& root) {
    // Missing fields take the default, so a document without a type or orientation is accepted as
    // an orthogonal map.
    const std::string type = _context.String(root, "type", "map");
    if (type != "map") _context.Fail("not a Tiled map (its type is '" + type + "')");
    const std::string orientation = _context.String(root, "orientation", "orthogonal");
    if (orientation != "orthogonal") _context.Fail("the map is " + orientation + ", not orthogonal");
    if (_context.Bool(root, "infinite", false)) _context.Fail("infinite maps are not supported");
    _map.width = _context.RequireInt(root, "width");
    _map.height = _context.RequireInt(root, "height");
    _map.tileWidth = _context.RequireInt(root, "tilewidth");
    _map.tileHeight = _context.RequireInt(root, "tileheight");
    // Must precede CheckSize, which converts to size_t, where a negative side would become a huge
    // number.
    if (_map.width <= 0 || _map.height <= 0 || _map.tileWidth <= 0 || _map.tileHeight <= 0)
        _context.Fail("the map and tile sizes must be positive");
    CheckSize(_map.width, _map.height, "map");
    if (_map.tileWidth > TiledLimits::kMaxSide || _map.tileHeight > TiledLimits::kMaxSide)
        _context.Fail("tiles of " + std::to_string(_map.tileWidth) + "×" + std::to_string(_map.tileHeight) +
                      " pixels are larger than " + std::to_string(TiledLimits::kMaxSide) + " pixels");
    _map.className = _context.String(root, "class");
    _map.properties = _properties.ParseList(_context.Array(root, "properties"), nullptr);
}

void TiledMapParser::ReadTilesets(const nlohmann::json& root) {
    const nlohmann::json* list = _context.Array(root, "tilesets");
    if (!list) return;
    if (list->size() > TiledLimits::kMaxTilesets)
        _context.Fail("has more than " + std::to_string(TiledLimits::kMaxTilesets) + " tilesets");
    // External tilesets are resolved from the map's folder, hence the parent path.
    TiledTilesetParser parser(_context, _properties, _options, _file.parent_path());
    for (const nlohmann::json& entry : *list) _map.tilesets.push_back(parser.Parse(entry));
    // TiledMap::TilesetOf does a binary search on this order, and the overlap test below compares
    // neighbours only.
    std::sort(_map.tilesets.begin(), _map.tilesets.end(),
              [](const TiledTileset& a, const TiledTileset& b) { return a.firstGid < b.firstGid; });
    for (size_t i = 1; i < _map.tilesets.size(); ++i)
        if (_map.tilesets[i - 1].EndGid() > _map.tilesets[i].firstGid)
            _context.Fail("tilesets '" + _map.tilesets[i - 1].name + "' and '" + _map.tilesets[i].name +
                          "' overlap in their tile ids");
}

std::vector<TiledLayer> TiledMapParser::ReadLayers(const nlohmann::json* list, const std::string& path, int depth) {
    std::vector<TiledLayer> layers;
    // An absent list means no layers, not an error.
    if (!list) return layers;
    // The top-level list has depth 0, so with a limit of 16 a list inside 16 groups is read and
    // one inside 17 is refused.
    if (depth > TiledLimits::kMaxGroupDepth)
        _context.Fail("group layers nest more than " + std::to_string(TiledLimits::kMaxGroupDepth) + " deep (at '" +
                      path + "')");
    // Counted against the total for the whole map, nested lists included, and before the reserve
    // so that a huge list is refused first.
    _context.Spend(_context.totals.layers, list->size(), TiledLimits::kMaxLayers, "layers");
    layers.reserve(list->size());
    for (const nlohmann::json& node : *list) layers.push_back(ReadLayer(node, path, depth));
    return layers;
}

void TiledMapParser::CheckSize(int width, int height, const char* what) const {
    // Widened before multiplying so that large sides do not overflow int. Both limits matter:
    // 16384×64 is exactly the 1048576 cells allowed, while 16384×65 passes the side limit but not
    // the cell limit.
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (width > TiledLimits::kMaxSide || height > TiledLimits::kMaxSide || cells > TiledLimits::kMaxLayerCells)
        _context.Fail(std::string("a ") + what + " of " + std::to_string(width) + "×" + std::to_string(height) +
                      " tiles is too large (at most " + std::to_string(TiledLimits::kMaxSide) + " a side and " +
                      std::to_string(TiledLimits::kMaxLayerCells) + " tiles)");
}

// Reads the fields common to all layers, then hands over by type. A group must read its own fields
// before its children, because each child replaces the error location and clears it when done.
TiledLayer TiledMapParser::ReadLayer(const nlohmann::json& node, const std::string& path, int depth) {
    if (!node.is_object()) _context.Fail("a layer must be a JSON object");
    TiledLayer layer;
    layer.id = _context.Int(node, "id", 0);
    layer.name = _context.String(node, "name");
    // For layer `Trees` in group `Back` this is "Back/Trees". It serves errors and the children's
    // path; layer.name stays "Trees".
    const std::string where = path + layer.name;
    _context.SetWhere("layer '" + where + "'");
    layer.className = _context.String(node, "class");
    layer.visible = _context.Bool(node, "visible", true);
    layer.opacity = static_cast<float>(_context.Number(node, "opacity", 1));
    layer.offset = {static_cast<float>(_context.Number(node, "offsetx", 0)),
                    static_cast<float>(_context.Number(node, "offsety", 0))};
    layer.properties = _properties.ParseList(_context.Array(node, "properties"), nullptr);
    const std::string type = _context.RequireString(node, "type");
    if (type == "tilelayer") {
        ReadTileLayer(layer, node);
    } else if (type == "objectgroup") {
        ReadObjectLayer(layer, node);
    } else if (type == "imagelayer") {
        layer.kind = TiledLayerKind::Image;
        layer.image = _context.String(node, "image");
    } else if (type == "group") {
        layer.kind = TiledLayerKind::Group;
        layer.layers = ReadLayers(_context.Array(node, "layers"), where + "/", depth + 1);
    } else {
        _context.Fail("unknown layer type '" + type + "'");
    }
    _context.SetWhere({});
    return layer;
}

void TiledMapParser::ReadTileLayer(TiledLayer& layer, const nlohmann::json& node) {
    layer.kind = TiledLayerKind::Tile;
    layer.width = _context.RequireInt(node, "width");
    layer.height = _context.RequireInt(node, "height");
    if (layer.width <= 0 || layer.height <= 0) _context.Fail("the layer size must be positive");
    CheckSize(layer.width, layer.height, "layer");
    // The count comes from the checked size, and is charged to the map's total before Decode
    // produces the cells.
    const size_t count = static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height);
    _context.Spend(_context.totals.cells, count, TiledLimits::kMaxMapCells, "tile layer cells");
    layer.cells = TiledTileData::Decode(_context, node, count);
    CheckCells(layer);
}

// Fails on the first cell whose tile has no tileset, so later lookups by gid find an owner. The
// cached pointer stays valid because the tilesets no longer change once layers are being read.
void TiledMapParser::CheckCells(const TiledLayer& layer) const {
    // Most cells repeat their neighbour's tile, so one cached tileset saves nearly every lookup.
    const TiledTileset* last = nullptr;
    for (size_t i = 0; i < layer.cells.size(); ++i) {
        const uint32_t gid = layer.cells[i].gid;
        // A gid of 0 is an empty cell and needs no tileset.
        if (gid == 0 || (last && last->Contains(gid))) continue;
        last = _map.TilesetOf(gid);
        // Turns the row-major index back into a position: in a layer 10 wide, index 23 is cell (3,
        // 2).
        if (!last)
            _context.Fail("cell (" + std::to_string(i % layer.width) + ", " + std::to_string(i / layer.width) +
                          ") shows tile " + std::to_string(gid) + ", which belongs to no tileset");
    }
}

void TiledMapParser::ReadObjectLayer(TiledLayer& layer, const nlohmann::json& node) {
    layer.kind = TiledLayerKind::Object;
    const nlohmann::json* list = _context.Array(node, "objects");
    if (!list) return;
    _context.Spend(_context.totals.objects, list->size(), TiledLimits::kMaxObjects, "objects");
    // One parser serves the whole layer, so its list of known classes is built and sorted once
    // here. It refers to _map, whose tilesets are complete by now.
    TiledObjectParser parser(_context, _properties, _options, _map);
    layer.objects.reserve(list->size());
    for (const nlohmann::json& object : *list) layer.objects.push_back(parser.Parse(object));
}

}  // namespace qe
