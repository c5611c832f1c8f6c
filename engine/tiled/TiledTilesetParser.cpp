/*
 * Builds a tileset from one entry of a map, taking its contents from the entry itself or from the
 * separate file it names. Parse reads the first global id and the source, then both ways meet in
 * ReadBody, which is told the folder that image paths start from. ReadBody has ReadTiles sort the
 * tiles before it checks the range of global ids. Errors go through the shared context, whose
 * current place is set before a tileset's body is read and cleared after success. The context,
 * property parser and options are held by reference and must outlive the parser.
 */
#include "engine/tiled/TiledTilesetParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/BoundedFile.h"
#include "engine/tiled/TiledFileReader.h"
#include "engine/tiled/TiledFormat.h"
#include "engine/tiled/TiledLimits.h"
#include "engine/tiled/TiledParseContext.h"
#include "engine/tiled/TiledProjectTypes.h"
#include "engine/tiled/TiledPropertyParser.h"

namespace qe {
namespace {

// Works on the text of the path alone, without touching the disk: "maps/../levels/" becomes
// "levels", and an empty path stays empty.
std::filesystem::path Folder(std::filesystem::path path) {
    path = path.lexically_normal();
    // "levels/" and "levels" must compare as the same folder.
    if (!path.empty() && path.filename().empty()) path = path.parent_path();
    return path;
}

}  // namespace

// `_root` may be copied from `_mapFolder`, which works because the class declares `_mapFolder`
// first and members are initialised in that order. Without a tileset root in the options, external
// tilesets must lie in the map's folder or below it.
TiledTilesetParser::TiledTilesetParser(TiledParseContext& context, const TiledPropertyParser& properties,
                                       const TiledLoadOptions& options, std::filesystem::path mapFolder)
    : _context(context),
      _properties(properties),
      _options(options),
      _mapFolder(Folder(std::move(mapFolder))),
      _root(options.tilesetRoot.empty() ? _mapFolder : Folder(options.tilesetRoot)) {}

TiledTileset TiledTilesetParser::Parse(const nlohmann::json& entry) const {
    if (!entry.is_object()) _context.Fail("a tileset must be a JSON object");
    TiledTileset tileset;
    const int firstGid = _context.RequireInt(entry, "firstgid");
    // Must come before the cast, which would turn a negative id into a huge one.
    if (firstGid < 1) _context.Fail("tileset 'firstgid' must be at least 1");
    tileset.firstGid = static_cast<uint32_t>(firstGid);
    tileset.source = _context.String(entry, "source");
    // The first id and the source belong to the map's entry; everything else is read from the
    // external file.
    if (!tileset.source.empty()) return ReadExternal(std::move(tileset));
    _context.SetWhere("tileset '" + _context.String(entry, "name") + "'");
    ReadBody(tileset, entry, _mapFolder);
    _context.SetWhere({});
    return tileset;
}

TiledTileset TiledTilesetParser::ReadExternal(TiledTileset tileset) const {
    _context.SetWhere("tileset '" + tileset.source + "'");
    const std::filesystem::path file = Resolve(tileset.source);
    std::string why;
    // A reader supplied in the options replaces the file system and gives no reason for a failure,
    // so `why` stays empty and the failure counts as a missing file below.
    const std::optional<std::string> text =
        _options.readFile ? _options.readFile(file) : TiledFileReader::Read(file, &why);
    if (!text && (why.empty() || why == BoundedFile::kMissing))
        _context.Fail("missing external tileset (looked for " + file.string() + ")");
    if (!text) _context.Fail("external tileset " + why + " (looked for " + file.string() + ")");
    std::optional<nlohmann::json> parsed = TiledFormat::Parse(*text, file, &why);
    if (!parsed) _context.Fail("external tileset is " + why);
    const nlohmann::json& node = *parsed;
    if (!node.is_object()) _context.Fail("external tileset is not a JSON object");
    // A file without a type is taken for a tileset, while one that calls itself a "map" stops
    // here.
    const std::string type = _context.String(node, "type", "tileset");
    if (type != "tileset") _context.Fail("external tileset has type '" + type + "'");
    ReadBody(tileset, node, file.parent_path());
    _context.SetWhere({});
    return tileset;
}

std::filesystem::path TiledTilesetParser::Resolve(const std::string& source) const {
    const std::filesystem::path relative(source);
    // On Windows "C:a.tsj" and "\a.tsj" are not absolute, yet joining them to the map's folder
    // could discard that folder, so all three tests are needed.
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        _context.Fail("an external tileset must be named relative to the map");
    const std::filesystem::path file = (_mapFolder / relative).lexically_normal();
    // Compared with every symbolic link resolved: a link inside the folder may point anywhere.
    if (!BoundedFile::Inside(file, _root)) _context.Fail("external tileset lies outside " + _root.string());
    return file;
}

void TiledTilesetParser::ReadBody(TiledTileset& tileset, const nlohmann::json& node,
                                  const std::filesystem::path& folder) const {
    tileset.name = _context.String(node, "name");
    tileset.className = _context.String(node, "class");
    tileset.tileWidth = _context.RequireInt(node, "tilewidth");
    tileset.tileHeight = _context.RequireInt(node, "tileheight");
    tileset.tileCount = _context.Int(node, "tilecount", 0);
    tileset.columns = _context.Int(node, "columns", 0);
    tileset.margin = _context.Int(node, "margin", 0);
    tileset.spacing = _context.Int(node, "spacing", 0);
    tileset.image = _context.String(node, "image");
    // The folder is that of the file the tileset was read from. For a map in "levels", the tileset
    // "sets/cave.tsj" and its image "../img/cave.png" give "levels/img/cave.png".
    if (!tileset.image.empty()) tileset.imagePath = (folder / tileset.image).lexically_normal();
    tileset.imageWidth = _context.Int(node, "imagewidth", 0);
    tileset.imageHeight = _context.Int(node, "imageheight", 0);
    if (tileset.tileCount < 0) _context.Fail("'tilecount' must not be negative");
    if (tileset.tileCount > TiledLimits::kMaxTileId)
        _context.Fail("'tilecount' is more than " + std::to_string(TiledLimits::kMaxTileId));
    tileset.properties = _properties.ParseList(_context.Array(node, "properties"), nullptr);
    // Must run before the range check, which takes the last tile for the one with the largest id.
    ReadTiles(tileset, node);
    // Global ids are firstgid plus the local id; they must stay clear of the four flip bits.
    const int64_t span = std::max<int64_t>(tileset.tileCount, tileset.tiles.empty() ? 0 : tileset.tiles.back().id + 1);
    // The sum is made in 64 bits and cannot overflow. A first id of 100 with a span of 50 ends at
    // 149, hence the minus one.
    if (tileset.firstGid + span - 1 > TiledLimits::kMaxGid)
        _context.Fail("tile ids run past " + std::to_string(TiledLimits::kMaxGid) + " (firstgid " +
                      std::to_string(tileset.firstGid) + ")");
}

void TiledTilesetParser::ReadTiles(TiledTileset& tileset, const nlohmann::json& node) const {
    const nlohmann::json* tiles = _context.Array(node, "tiles");
    if (!tiles) return;
    if (tiles->size() > static_cast<size_t>(TiledLimits::kMaxTileId))
        _context.Fail("has more than " + std::to_string(TiledLimits::kMaxTileId) + " tiles");
    for (const nlohmann::json& entry : *tiles) {
        if (!entry.is_object()) _context.Fail("a tile must be a JSON object");
        TiledTile tile;
        tile.id = _context.RequireInt(entry, "id");
        if (tile.id < 0) _context.Fail("tile ids must not be negative");
        if (tile.id >= TiledLimits::kMaxTileId)
            _context.Fail("tile id " + std::to_string(tile.id) + " is not below " +
                          std::to_string(TiledLimits::kMaxTileId));
        tile.className = _context.ClassName(entry);
        tile.image = _context.String(entry, "image");
        // Without project types, or for a class they do not hold, the properties are read without
        // member checks and get no defaults.
        const TiledPropertyType* type = _options.types ? _options.types->FindClass(tile.className) : nullptr;
        tile.properties = _properties.ParseList(_context.Array(entry, "properties"), type);
        // Comes after the parsing because only members missing from the tile's own list are added.
        if (type) TiledPropertyParser::FillDefaults(tile.properties, *type);
        tileset.tiles.push_back(std::move(tile));
    }
    // TiledTileset::Tile searches by halves and EndGid reads the last tile, so both depend on this
    // order.
    std::sort(tileset.tiles.begin(), tileset.tiles.end(),
              [](const TiledTile& a, const TiledTile& b) { return a.id < b.id; });
}

}  // namespace qe
