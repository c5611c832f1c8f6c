/*
 * Rewrites the XML element tree of a map or tileset as the JSON tree that the other Tiled format
 * would hold. Document chooses Map or Tileset by the root's name; from there each element's
 * attributes are copied by Attributes and its children are handed to the method for their kind.
 * Layer calls itself for groups and PropertyValue for nested class values. No error is raised
 * here: a value that does not convert is passed on as text for the reader to refuse. The methods
 * share no state and leave the element tree unchanged.
 */
#include "engine/tiled/TiledXmlConverter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/tiled/TiledLimits.h"

namespace qe {
namespace {

// The attributes Tiled writes as numbers and as 0/1 flags; every other attribute is text in both forms.
constexpr std::array<std::string_view, 21> kNumbers = {
    "width",   "height",  "tilewidth", "tileheight",  "id",           "firstgid",  "tilecount",
    "columns", "margin",  "spacing",   "nextlayerid", "nextobjectid", "gid",       "x",
    "y",       "opacity", "offsetx",   "offsety",     "rotation",     "parallaxx", "parallaxy"};
// Both lists go by attribute name alone. The "value" of a property is in neither, as its kind
// depends on the type declared beside it.
constexpr std::array<std::string_view, 2> kFlags = {"visible", "infinite"};

template <size_t N>
bool Among(const std::array<std::string_view, N>& list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// A whole integer or a finite decimal number as JSON; anything else stays text for the reader to refuse.
nlohmann::json Number(std::string_view text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    int64_t whole = 0;
    // The whole text must be used up, so "12px" stays text. "32" becomes an integer, but "32.0"
    // falls through to the real number below.
    if (auto [at, ec] = std::from_chars(begin, end, whole); ec == std::errc() && at == end) return whole;
    // Covers 2^63 to 2^64 - 1, which would otherwise become a double and lose digits.
    uint64_t large = 0;
    if (auto [at, ec] = std::from_chars(begin, end, large); ec == std::errc() && at == end) return large;
    double real = 0;
    // from_chars also accepts "inf" and "nan", which JSON cannot express as numbers.
    if (auto [at, ec] = std::from_chars(begin, end, real); ec == std::errc() && at == end && std::isfinite(real))
        return real;
    return std::string(text);
}

nlohmann::json Flag(std::string_view text) {
    if (text == "1" || text == "true") return true;
    if (text == "0" || text == "false") return false;
    return std::string(text);
}

// Gives the first child of that name and ignores later ones. The pointer leads into the element's
// own children and is valid only as long as they are.
const TiledXmlElement* Child(const TiledXmlElement& element, std::string_view name) {
    for (const TiledXmlElement& child : element.children)
        if (child.name == name) return &child;
    return nullptr;
}

// An <image> as the JSON form names its parts on the tileset, tile or image layer that holds it.
void Image(nlohmann::json& node, const TiledXmlElement& owner) {
    const TiledXmlElement* image = Child(owner, "image");
    if (!image) return;
    if (const std::string* source = image->Attribute("source")) node["image"] = *source;
    // The size gets keys of its own so that it cannot overwrite a "width" or "height" copied from
    // the owner's attributes.
    if (const std::string* width = image->Attribute("width")) node["imagewidth"] = Number(*width);
    if (const std::string* height = image->Attribute("height")) node["imageheight"] = Number(*height);
}

}  // namespace

nlohmann::json TiledXmlConverter::Document(const TiledXmlElement& root) {
    if (root.name == "map") return Map(root);
    if (root.name == "tileset") {
        nlohmann::json tileset = Tileset(root);
        // Only a tileset that is a file of its own gets a type; one embedded in a map goes
        // without.
        tileset["type"] = "tileset";
        return tileset;
    }
    // Named by its root element, so that the reader says what kind of file it was given.
    return nlohmann::json{{"type", root.name}};
}

// Keys keep their XML names. Callers run this first and add their own keys afterwards, so a
// derived "type" or "layers" replaces an attribute of the same name.
void TiledXmlConverter::Attributes(nlohmann::json& node, const TiledXmlElement& element) {
    for (const auto& [key, value] : element.attributes) {
        if (Among(kNumbers, key))
            node[key] = Number(value);
        else if (Among(kFlags, key))
            node[key] = Flag(value);
        else
            node[key] = value;
    }
}

// Guards the calls to Layer, which treats every name it does not test for as a group.
bool TiledXmlConverter::IsLayer(std::string_view name) {
    return name == "layer" || name == "objectgroup" || name == "imagelayer" || name == "group";
}

nlohmann::json TiledXmlConverter::Map(const TiledXmlElement& map) {
    nlohmann::json node = nlohmann::json::object();
    Attributes(node, map);
    node["type"] = "map";
    nlohmann::json tilesets = nlohmann::json::array();
    nlohmann::json layers = nlohmann::json::array();
    // A single pass puts layers of all kinds into one list in document order, which is the order
    // Tiled draws them in.
    for (const TiledXmlElement& child : map.children) {
        if (child.name == "properties")
            node["properties"] = Properties(child);
        else if (child.name == "tileset")
            tilesets.push_back(Tileset(child));
        else if (IsLayer(child.name))
            layers.push_back(Layer(child));
    }
    // Both lists are written even when empty, unlike the "tiles" of a tileset, which are left out
    // if there are none.
    node["tilesets"] = std::move(tilesets);
    node["layers"] = std::move(layers);
    return node;
}

nlohmann::json TiledXmlConverter::Tileset(const TiledXmlElement& tileset) {
    nlohmann::json node = nlohmann::json::object();
    Attributes(node, tileset);
    Image(node, tileset);
    nlohmann::json tiles = nlohmann::json::array();
    for (const TiledXmlElement& child : tileset.children) {
        if (child.name == "properties") node["properties"] = Properties(child);
        if (child.name == "tile") tiles.push_back(Tile(child));
    }
    if (!tiles.empty()) node["tiles"] = std::move(tiles);
    return node;
}

// Keeps the attributes, image and properties; other children of a tile, such as an animation, are
// dropped.
nlohmann::json TiledXmlConverter::Tile(const TiledXmlElement& tile) {
    nlohmann::json node = nlohmann::json::object();
    Attributes(node, tile);
    Image(node, tile);
    if (const TiledXmlElement* properties = Child(tile, "properties")) node["properties"] = Properties(*properties);
    return node;
}

nlohmann::json TiledXmlConverter::Layer(const TiledXmlElement& layer) {
    nlohmann::json node = nlohmann::json::object();
    Attributes(node, layer);
    if (const TiledXmlElement* properties = Child(layer, "properties")) node["properties"] = Properties(*properties);
    if (layer.name == "layer") {
        node["type"] = "tilelayer";
        // Without a data element the "data" key is absent, and TiledTileData::Decode reports it as
        // missing.
        if (const TiledXmlElement* data = Child(layer, "data")) TileData(node, *data);
    } else if (layer.name == "objectgroup") {
        node["type"] = "objectgroup";
        nlohmann::json objects = nlohmann::json::array();
        for (const TiledXmlElement& child : layer.children)
            if (child.name == "object") objects.push_back(Object(child));
        node["objects"] = std::move(objects);
    } else if (layer.name == "imagelayer") {
        node["type"] = "imagelayer";
        Image(node, layer);
    } else {
        node["type"] = "group";
        // Groups may hold groups, so the recursion goes as deep as the file nests them, and each
        // group keeps its own list.
        nlohmann::json layers = nlohmann::json::array();
        for (const TiledXmlElement& child : layer.children)
            if (IsLayer(child.name)) layers.push_back(Layer(child));
        node["layers"] = std::move(layers);
    }
    return node;
}

void TiledXmlConverter::TileData(nlohmann::json& layer, const TiledXmlElement& data) {
    if (const std::string* encoding = data.Attribute("encoding")) layer["encoding"] = *encoding;
    if (const std::string* compression = data.Attribute("compression")) layer["compression"] = *compression;
    // Chunks belong to infinite maps, which the reader refuses by their presence.
    if (Child(data, "chunk")) layer["chunks"] = nlohmann::json::array();
    // Spaces and line breaks in the text need no trimming, since the CSV and base64 readers skip
    // them.
    layer["data"] = data.text;
}

nlohmann::json TiledXmlConverter::Object(const TiledXmlElement& object) {
    nlohmann::json node = nlohmann::json::object();
    Attributes(node, object);
    // Shapes are told by which key is present: an empty point element becomes "point": true, a
    // polygon becomes a list of points, and an object with no such child gets no shape key. Of a
    // text element only the words are kept, not its attributes.
    for (const TiledXmlElement& child : object.children) {
        if (child.name == "properties")
            node["properties"] = Properties(child);
        else if (child.name == "ellipse" || child.name == "point")
            node[child.name] = true;
        else if (child.name == "polygon" || child.name == "polyline")
            node[child.name] = Points(child.Attribute("points") ? std::string_view(*child.Attribute("points")) : "");
        else if (child.name == "text")
            node["text"] = nlohmann::json{{"text", child.text}};
    }
    return node;
}

// Splits at blanks and then at the first comma: "0,0 16,-8" gives the points (0, 0) and (16, -8).
// In "1,2,3" the y part is "2,3", which is no number and so stays text.
nlohmann::json TiledXmlConverter::Points(std::string_view text) {
    nlohmann::json points = nlohmann::json::array();
    size_t at = 0;
    // One point past the limit is enough for the reader to refuse the shape.
    while (at < text.size() && points.size() <= TiledLimits::kMaxPointsPerObject) {
        const size_t start = text.find_first_not_of(" \t\r\n", at);
        // Reached when only blanks follow the last pair.
        if (start == std::string_view::npos) break;
        // The last pair has no blank after it, so the search gives npos, which is cut to the end
        // of the text.
        const size_t stop = std::min(text.find_first_of(" \t\r\n", start), text.size());
        const std::string_view pair = text.substr(start, stop - start);
        const size_t comma = pair.find(',');
        // A piece without a comma is passed on as a string rather than skipped, as skipping it
        // would quietly change the shape.
        if (comma == std::string_view::npos)
            points.push_back(std::string(pair));
        else
            points.push_back({{"x", Number(pair.substr(0, comma))}, {"y", Number(pair.substr(comma + 1))}});
        at = stop;
    }
    return points;
}

nlohmann::json TiledXmlConverter::Properties(const TiledXmlElement& properties) {
    nlohmann::json list = nlohmann::json::array();
    for (const TiledXmlElement& property : properties.children) {
        if (property.name != "property") continue;
        nlohmann::json entry = nlohmann::json::object();
        // A property without a type is a string. The entry then gets no "type" key either, while
        // its value is still converted as a string.
        const std::string* type = property.Attribute("type");
        if (const std::string* name = property.Attribute("name")) entry["name"] = *name;
        if (type) entry["type"] = *type;
        if (const std::string* propertyType = property.Attribute("propertytype")) entry["propertytype"] = *propertyType;
        entry["value"] = PropertyValue(property, type ? std::string_view(*type) : "string");
        list.push_back(std::move(entry));
    }
    return list;
}

// The declared type decides the JSON kind. Class values recurse member by member into an object
// keyed by name, so a class within a class becomes an object within an object.
nlohmann::json TiledXmlConverter::PropertyValue(const TiledXmlElement& property, std::string_view type) {
    if (type == "class") {
        // Members carry their own types in this form; the JSON form keeps only their values.
        nlohmann::json members = nlohmann::json::object();
        if (const TiledXmlElement* list = Child(property, "properties"))
            for (const TiledXmlElement& member : list->children) {
                if (member.name != "property") continue;
                const std::string* name = member.Attribute("name");
                const std::string* memberType = member.Attribute("type");
                members[name ? *name : std::string()] =
                    PropertyValue(member, memberType ? std::string_view(*memberType) : "string");
            }
        return members;
    }
    // A string of several lines is written as the element's text rather than as its value.
    const std::string* attribute = property.Attribute("value");
    // An attribute that is present but empty still wins over the element's text. The view points
    // into the property, which outlives this call.
    const std::string_view value = attribute ? std::string_view(*attribute) : std::string_view(property.text);
    // An object value is the id of another object. A float written as "2" comes out as an integer,
    // so the reader cannot expect a real number for every float.
    if (type == "int" || type == "object" || type == "float") return Number(value);
    // Stricter than Flag: only the two words count, and "1" falls through to stay text, as do
    // colours and file names.
    if (type == "bool" && (value == "true" || value == "false")) return value == "true";
    return std::string(value);
}

}  // namespace qe
