/*
 * Builds one object from its JSON node: plain fields, shape and tile first, then the class, then
 * the properties. That order matters, because the tile can supply a missing class, and the class
 * decides how properties are checked and which defaults apply. Parse keeps the object's id in the
 * shared context while it works, so failures in the helpers name the object.
 */
#include "engine/tiled/TiledObjectParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "engine/tiled/TiledLimits.h"
#include "engine/tiled/TiledMap.h"
#include "engine/tiled/TiledParseContext.h"
#include "engine/tiled/TiledProjectTypes.h"
#include "engine/tiled/TiledPropertyParser.h"

namespace qe {

TiledObjectParser::TiledObjectParser(TiledParseContext& context, const TiledPropertyParser& properties,
                                     const TiledLoadOptions& options, const TiledMap& map)
    : _context(context), _properties(properties), _options(options), _map(map), _known(options.knownClasses) {
    // The caller's list replaces the project's classes; the two are not merged.
    if (_known.empty() && options.types) _known = options.types->ObjectClassNames();
    // CheckKnown uses a binary search, which needs sorted names.
    std::sort(_known.begin(), _known.end());
}

TiledObject TiledObjectParser::Parse(const nlohmann::json& node) const {
    if (!node.is_object()) _context.Fail("an object must be a JSON object");
    TiledObject object;
    object.id = _context.RequireInt(node, "id");
    // Set as soon as the id is known, so that every failure from here on can name the object.
    _context.SetObjectId(object.id);
    if (node.contains("template"))
        _context.Fail("object templates are not supported; export the map with --detach-templates");
    object.name = _context.String(node, "name");
    object.className = _context.ClassName(node);
    object.x = static_cast<float>(_context.Number(node, "x", 0));
    object.y = static_cast<float>(_context.Number(node, "y", 0));
    object.width = static_cast<float>(_context.Number(node, "width", 0));
    object.height = static_cast<float>(_context.Number(node, "height", 0));
    object.rotation = static_cast<float>(_context.Number(node, "rotation", 0));
    object.visible = _context.Bool(node, "visible", true);
    ReadShape(object, node);
    ReadTile(object, node);

    const TiledTile* tile = object.tile.Empty() ? nullptr : _map.TileOf(object.tile.gid);
    // The object's own class wins, and the tile's fills in only when it is empty. This has to
    // happen before the class is checked and looked up.
    if (object.className.empty() && tile) object.className = tile->className;
    CheckKnown(object.className);
    const TiledPropertyType* type = _options.types ? _options.types->FindClass(object.className) : nullptr;
    // Values are added from strongest to weakest. If the object says speed 3, its tile 5 and the
    // class 1, the result is 3; without the object's value it is 5. Filling the defaults first
    // would make InheritTile skip the tile's values as already present.
    object.properties = _properties.ParseList(_context.Array(node, "properties"), type);
    InheritTile(object, type);
    if (type) TiledPropertyParser::FillDefaults(object.properties, *type);
    _context.SetObjectId(std::nullopt);
    return object;
}

// The first matching marker decides the shape, and a node with none of them keeps the default
// rectangle.
void TiledObjectParser::ReadShape(TiledObject& object, const nlohmann::json& node) const {
    if (_context.Bool(node, "point", false)) {
        object.shape = TiledShape::Point;
    } else if (_context.Bool(node, "ellipse", false)) {
        object.shape = TiledShape::Ellipse;
    } else if (const nlohmann::json* polygon = _context.Array(node, "polygon")) {
        object.shape = TiledShape::Polygon;
        object.points = ReadPoints(*polygon);
        if (object.points.size() < 3) _context.Fail("a polygon needs at least 3 points");
    } else if (const nlohmann::json* polyline = _context.Array(node, "polyline")) {
        object.shape = TiledShape::Polyline;
        object.points = ReadPoints(*polyline);
        if (object.points.size() < 2) _context.Fail("a polyline needs at least 2 points");
    } else if (auto text = node.find("text"); text != node.end()) {
        // The outer `text` is an object that marks the shape; the string itself is a field of the
        // same name inside it.
        object.shape = TiledShape::Text;
        if (!text->is_object()) _context.Fail("'text' must be a JSON object");
        object.text = _context.String(*text, "text");
    }
}

std::vector<Vec2> TiledObjectParser::ReadPoints(const nlohmann::json& list) const {
    // Two limits apply before memory is reserved: one for this shape, then one for the points of
    // the whole map.
    if (list.size() > TiledLimits::kMaxPointsPerObject)
        _context.Fail("a shape has more than " + std::to_string(TiledLimits::kMaxPointsPerObject) + " points");
    _context.Spend(_context.totals.points, list.size(), TiledLimits::kMaxPoints, "shape points");
    std::vector<Vec2> points;
    points.reserve(list.size());
    for (const nlohmann::json& point : list) {
        if (!point.is_object()) _context.Fail("a polygon point must be a JSON object");
        // A missing coordinate counts as 0.
        const double x = _context.Number(point, "x", 0);
        const double y = _context.Number(point, "y", 0);
        points.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    return points;
}

void TiledObjectParser::ReadTile(TiledObject& object, const nlohmann::json& node) const {
    auto gid = node.find("gid");
    // No gid means this is not a tile object, and its tile stays empty.
    if (gid == node.end()) return;
    // Read as 64 bits because flip flags sit in the top bits: tile 1 with the highest bit set is
    // 2147483649, too large for an int. The type test comes first so that get is not called on a
    // string or other non-number.
    const bool fits = gid->is_number_integer() && gid->get<int64_t>() >= 0 &&
                      gid->get<int64_t>() <= std::numeric_limits<uint32_t>::max();
    if (!fits) _context.Fail("'gid' must be a tile id");
    object.tile = TiledCell::FromRaw(static_cast<uint32_t>(gid->get<int64_t>()));
    // Looks up the gid after FromRaw, not the raw number, whose flip bits would match no tileset.
    if (!object.tile.Empty() && !_map.TilesetOf(object.tile.gid))
        _context.Fail("tile " + std::to_string(object.tile.gid) + " belongs to no tileset");
}

// An object without a class passes even when a list is given, and an empty list accepts any class.
// Matching is exact, including case.
void TiledObjectParser::CheckKnown(const std::string& className) const {
    if (className.empty() || _known.empty() || std::binary_search(_known.begin(), _known.end(), className)) return;
    std::string list;
    for (const std::string& name : _known) list += (list.empty() ? "" : ", ") + name;
    _context.Fail("unknown class '" + className + "' (known: " + list + ")");
}

// Copies the tile's properties that the object does not set itself. Each is checked against the
// object's class here, since only now are the tile's values and that class brought together.
void TiledObjectParser::InheritTile(TiledObject& object, const TiledPropertyType* type) const {
    const TiledTile* tile = object.tile.Empty() ? nullptr : _map.TileOf(object.tile.gid);
    // Null also when the tile exists but carries no data, in which case there is nothing to
    // inherit.
    if (!tile) return;
    for (const TiledProperty& property : tile->properties.All()) {
        if (object.properties.Has(property.name)) continue;
        if (type) _properties.CheckAgainstMember(property, *type);
        object.properties.Set(property);
    }
}

}  // namespace qe
