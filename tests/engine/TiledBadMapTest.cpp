/*
 * Feeds broken Tiled maps to the loader and checks that each is refused with an error naming the
 * map file, the fault and, where one is to blame, the object. GoodMap supplies a valid map as
 * JSON; a table entry spoils something in it or brings its own text. LoadText then parses the
 * result with the fixture project's types, a rule of exactly one Spawn, and external tilesets
 * served from memory. A separate test loads the unspoiled map, so that a refusal can be put down
 * to the damage. The last tests cover the options for known classes and for the tileset root.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/tiled/TiledLoader.h"
#include "engine/tiled/TiledProjectTypes.h"

namespace qe {
namespace {

using nlohmann::json;

const TiledProjectTypes& Types() {
    // Loaded on first use and kept until the process ends, so the pointer that LoadText puts into
    // its options stays valid.
    static const TiledProjectTypes types = [] {
        const auto file = std::filesystem::path(QUORREL_TEST_FIXTURES) / "tiled" / "source" / "fixture.tiled-project";
        auto result = TiledProjectTypes::LoadFile(file);
        // EXPECT rather than ASSERT, because a fatal check returns without a value and cannot be
        // used in a lambda that returns one. On failure the tests go on with empty types.
        EXPECT_TRUE(result.Ok());
        return result.Ok() ? std::move(result).Value() : TiledProjectTypes{};
    }();
    return types;
}

// A small valid map; each case below breaks one thing in it.
json GoodMap() {
    // The cases rely on this layout: Ground is layer 0 with one tile and one empty cell, Spawn is
    // object 1 and Coin is object 7. Changing an id, a count or the order here changes the
    // messages expected below.
    return json::parse(R"({
        "type": "map", "orientation": "orthogonal", "infinite": false,
        "width": 2, "height": 1, "tilewidth": 16, "tileheight": 16,
        "tilesets": [{"firstgid": 1, "name": "t", "tilewidth": 16, "tileheight": 16, "tilecount": 4,
                      "columns": 2, "image": "t.png"}],
        "layers": [
            {"type": "tilelayer", "id": 1, "name": "Ground", "width": 2, "height": 1, "data": [1, 0]},
            {"type": "objectgroup", "id": 2, "name": "Objects", "objects": [
                {"id": 1, "type": "Spawn", "x": 0, "y": 0, "point": true},
                {"id": 7, "type": "Coin", "x": 16, "y": 0, "width": 16, "height": 16,
                 "properties": [{"name": "PointsToAdd", "type": "int", "value": 5}]}]}]})");
}

// In-memory files for external tilesets, keyed by the path the loader asks for.
std::map<std::string, std::string> gFiles = {
    {"levels/tilesets/broken.tsj", "{ not json"},
    {"levels/tilesets/good.tsj", R"({"type": "tileset", "name": "g", "tilewidth": 16, "tileheight": 16,
                                     "tilecount": 4, "columns": 2})"},
};

TiledResult<TiledMap> LoadText(const std::string& text) {
    TiledLoadOptions options;
    options.types = &Types();
    options.required = {TiledRequirement::Exactly("Spawn", 1)};
    // An empty result means that the file does not exist. Keys are compared in generic form, with
    // forward slashes on every platform.
    options.readFile = [](const std::filesystem::path& file) -> std::optional<std::string> {
        auto it = gFiles.find(file.generic_string());
        return it == gFiles.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    // The path is not opened. It appears in error messages and gives the folder, levels, against
    // which tileset sources are resolved.
    return TiledLoader::Parse(text, "levels/bad.tmj", options);
}

// Returns a reference into the map, so a case edits the map in place. On a non-const json,
// operator[] adds a member that is missing, which is how cases set new fields.
json& Coin(json& map) { return map["layers"][1]["objects"][1]; }
json& Ground(json& map) { return map["layers"][0]; }
// Replaces the whole entry, so the inline tileset's fields are gone and only the reference to an
// external file is left.
void SetTileset(json& map, const char* source) { map["tilesets"][0] = {{"firstgid", 1}, {"source", source}}; }

// A map whose one property holds a class value nested 100000 deep: walking or printing it would overflow the
// stack, so it must be refused while it is read.
const char* DeepValueMap() {
    // The text must be static, because the case table keeps only the pointer that c_str returns.
    static const std::string text = [] {
        const std::string good = GoodMap().dump();
        // dump() without an indent writes no spaces, so the marker matches exactly. Only the Coin
        // has properties, so the match is in object 7, and `at` is the position just after the
        // opening bracket.
        const std::string marker = R"("properties":[)";
        const size_t at = good.find(marker) + marker.size();
        std::string out(good, 0, at);
        out.append(R"({"name":"Deep","type":"class","value":)");
        // Opens 100000 objects, puts a 1 in the innermost and closes them all again. The "}," that
        // follows ends the property entry and separates it from the PointsToAdd entry already in
        // the list.
        for (int i = 0; i < 100000; ++i) out.append(R"({"a":)");
        out.push_back('1');
        out.append(100000, '}');
        out.append("},");
        out.append(good, at, std::string::npos);
        return out;
    }();
    return text.c_str();
}

// One broken map and the error it must cause. `fragment` is a part of the expected message, and
// `objectId` stays empty when the fault belongs to no single object. If `text` is set it is parsed
// in place of the edited map, and `breakIt` may then be null.
struct BadMap {
    const char* name;
    void (*breakIt)(json& map);
    const char* fragment;
    std::optional<int> objectId;
    const char* text = nullptr;
};

// GoogleTest finds this by name when it prints a parameter; without it a failing case would be
// shown as raw bytes.
void PrintTo(const BadMap& bad, std::ostream* out) { *out << bad.name; }

class TiledBadMapTest : public ::testing::TestWithParam<BadMap> {};

TEST(TiledBadMapBaseTest, TheUnbrokenMapLoads) {
    auto result = LoadText(GoodMap().dump());
    ASSERT_TRUE(result.Ok()) << result.Error().message;
    EXPECT_EQ(result.Value().ObjectsOfClass("Coin").size(), 1u);
}

TEST_P(TiledBadMapTest, FailsNamingTheMapAndTheObject) {
    const BadMap& bad = GetParam();
    // Built anew for each case, so no damage carries over to the next.
    json map = GoodMap();
    if (bad.breakIt) bad.breakIt(map);
    auto result = LoadText(bad.text ? std::string(bad.text) : map.dump());
    ASSERT_FALSE(result.Ok()) << "the broken map loaded";
    const TiledError& error = result.Error();
    EXPECT_EQ(error.file, "levels/bad.tmj");
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with the file name.
    EXPECT_EQ(error.message.rfind("levels/bad.tmj: ", 0), 0u) << error.message;
    EXPECT_NE(error.message.find(bad.fragment), std::string::npos) << error.message;
    // Compares the optionals themselves, so an id reported where none is expected fails too.
    EXPECT_EQ(error.objectId, bad.objectId) << error.message;
    if (bad.objectId) {
        EXPECT_NE(error.message.find("object " + std::to_string(*bad.objectId) + ": "), std::string::npos)
            << error.message;
    }
}

// Names become test names, so they hold only letters and digits. Where the loader makes several
// checks on the same value, the fragment shows which of them has to answer.
const BadMap kBadMaps[] = {
    {"NotJson", nullptr, "not JSON", std::nullopt, R"({"width": 2,)"},
    {"NotAnObject", nullptr, "not a Tiled map", std::nullopt, "[1, 2]"},
    {"ATileset", [](json& m) { m["type"] = "tileset"; }, "its type is 'tileset'", std::nullopt},
    {"Isometric", [](json& m) { m["orientation"] = "isometric"; }, "isometric, not orthogonal", std::nullopt},
    {"Infinite", [](json& m) { m["infinite"] = true; }, "infinite maps are not supported", std::nullopt},
    {"NoWidth", [](json& m) { m.erase("width"); }, "'width' is missing", std::nullopt},
    {"UnknownClass", [](json& m) { Coin(m)["type"] = "Coni"; }, "unknown class 'Coni' (known: Coin, EnemyMeleeAttack",
     7},
    {"UnknownClass19", [](json& m) { Coin(m).erase("type"), Coin(m)["class"] = "Coni"; }, "unknown class 'Coni'", 7},
    {"WrongKindForMember",
     [](json& m) {
         // A braced list of pairs that each start with a string becomes a JSON object, so this is
         // one property entry and not an array.
         Coin(m)["properties"][0] = {{"name", "PointsToAdd"}, {"type", "string"}, {"value", "5"}};
     },
     "property 'PointsToAdd' is string, but Coin.PointsToAdd is int", 7},
    {"ValueNotOfItsType", [](json& m) { Coin(m)["properties"][0]["value"] = "five"; },
     "property 'PointsToAdd' is declared int but holds \"five\"", 7},
    {"FloatForInt", [](json& m) { Coin(m)["properties"][0]["value"] = 5.5; }, "declared int but holds 5.5", 7},
    {"NotInEnum",
     [](json& m) {
         // Index 1 is one past the end of the Coin's list; operator[] grows the array, so this
         // adds a second property.
         Coin(m)["properties"][1] = {
             {"name", "typeItem"}, {"type", "string"}, {"propertytype", "TypeItem"}, {"value", "Gem"}};
     },
     "property 'typeItem' of enum 'TypeItem' has no value 'Gem'", 7},
    {"EnumWithoutItsTypeName",
     [](json& m) {
         // With no propertytype in the file, the loader has to learn from the Coin class that
         // typeItem is an enum.
         Coin(m)["properties"][1] = {{"name", "typeItem"}, {"type", "string"}, {"value", "Gem"}};
     },
     "has no value 'Gem'", 7},
    {"UnknownEnum",
     [](json& m) {
         Coin(m)["properties"][1] = {{"name", "x"}, {"type", "string"}, {"propertytype", "Nope"}, {"value", "a"}};
     },
     "names unknown enum 'Nope'", 7},
    {"UnknownMemberOfClassValue",
     [](json& m) {
         // The class changes as well, because Motion is a member of MovingPlatform; the fault
         // under test is the unknown Speed inside it.
         Coin(m)["type"] = "MovingPlatform";
         Coin(m)["properties"][0] = {{"name", "Motion"}, {"type", "class"}, {"value", {{"Speed", 1}}}};
     },
     "class 'Motion' has no member 'Speed'", 7},
    {"NestedMemberOfWrongType",
     [](json& m) {
         // The fault lies two levels inside the value, and the message must give the whole dotted
         // path to it.
         Coin(m)["type"] = "MovingPlatform";
         Coin(m)["properties"][0] = {
             {"name", "Motion"}, {"type", "class"}, {"value", {{"Timing", {{"Repeat", "often"}}}}}};
     },
     "property 'Motion.Timing.Repeat' is declared int", 7},
    {"BadColor",
     [](json& m) {
         // Tiled writes colours with six or eight hex digits; this one has two.
         Coin(m)["properties"][0] = {{"name", "Tint"}, {"type", "color"}, {"value", "#12"}};
     },
     "property 'Tint' is declared color", 7},
    {"UnknownPropertyType",
     [](json& m) {
         Coin(m)["properties"][0] = {{"name", "At"}, {"type", "vector"}, {"value", 1}};
     },
     "property 'At' has unknown type 'vector'", 7},
    {"DanglingObjectReference",
     [](json& m) {
         // Only the ids 1 and 7 exist in the map, so 42 points at nothing.
         Coin(m)["properties"][0] = {{"name", "Target"}, {"type", "object"}, {"value", 42}};
     },
     "property 'Target' points at object 42", 7},
    {"DuplicateObjectId", [](json& m) { Coin(m)["id"] = 1; }, "used by two objects", 1},
    {"Template", [](json& m) { Coin(m)["template"] = "coin.tj"; }, "templates are not supported", 7},
    {"ShortPolygon",
     [](json& m) {
         // Two points, one fewer than the smallest polygon.
         Coin(m)["polygon"] = json::array({{{"x", 0}, {"y", 0}}, {{"x", 1}, {"y", 0}}});
     },
     "at least 3 points", 7},
    {"TileObjectWithoutTileset", [](json& m) { Coin(m)["gid"] = 99; }, "tile 99 belongs to no tileset", 7},
    {"MissingSpawn", [](json& m) { m["layers"][1]["objects"].erase(0); }, "needs exactly 1 'Spawn' object, found 0",
     std::nullopt},
    {"TwoSpawns", [](json& m) { Coin(m)["type"] = "Spawn", Coin(m).erase("properties"); },
     "needs exactly 1 'Spawn' object, found 2 (ids 1, 7)", std::nullopt},
    {"MissingExternalTileset", [](json& m) { SetTileset(m, "tilesets/none.tsj"); },
     "tileset 'tilesets/none.tsj': missing external tileset (looked for levels/tilesets/none.tsj)", std::nullopt},
    {"ExternalTilesetNotJson", [](json& m) { SetTileset(m, "tilesets/broken.tsj"); },
     "tileset 'tilesets/broken.tsj': external tileset is not JSON", std::nullopt},
    {"TilesetOutsideTheRoot", [](json& m) { SetTileset(m, "../../secret/x.tsj"); }, "lies outside levels",
     std::nullopt},
    {"AbsoluteTileset", [](json& m) { SetTileset(m, "/etc/passwd"); }, "must be named relative to the map",
     std::nullopt},
    {"OverlappingTilesets",
     [](json& m) {
         // The inline tileset has 4 tiles from 1, so it owns ids 1 to 4. The second also has 4
         // tiles and starts at 3, so 3 and 4 would belong to both.
         m["tilesets"][1] = {{"firstgid", 3}, {"source", "tilesets/good.tsj"}};
     },
     "overlap", std::nullopt},
    {"CellWithoutTileset", [](json& m) { Ground(m)["data"][1] = 99; },
     "layer 'Ground': cell (1, 0) shows tile 99, which belongs to no tileset", std::nullopt},
    {"TooFewCells", [](json& m) { Ground(m)["data"] = {1}; }, "holds 1 cells, not width × height = 2", std::nullopt},
    {"BadBase64", [](json& m) { Ground(m)["encoding"] = "base64", Ground(m)["data"] = "AQAA!AAA"; }, "not valid base64",
     std::nullopt},
    {"ZlibNotZlib",
     [](json& m) {
         // The 8 bytes in the message follow from the layer's size: 2 cells of 4 bytes each.
         Ground(m)["encoding"] = "base64", Ground(m)["compression"] = "zlib", Ground(m)["data"] = "AQAAAAAAAAA=";
     },
     "'data' is not a zlib stream of 8 bytes", std::nullopt},
    {"GzipLabelOnZlib",
     [](json& m) {
         Ground(m)["encoding"] = "base64", Ground(m)["compression"] = "gzip";
         Ground(m)["data"] = "eJxjZIAAAAAQAAI=";
     },
     "not a gzip stream", std::nullopt},
    {"Zstd",
     [](json& m) {
         Ground(m)["encoding"] = "base64", Ground(m)["compression"] = "zstd";
         Ground(m)["data"] = "KLUv/SAIQQAAAQAAAAAAAAA=";
     },
     "unsupported tile data compression 'zstd'", std::nullopt},
    {"Chunks", [](json& m) { Ground(m)["chunks"] = json::array(); }, "chunked (infinite) layers", std::nullopt},
    {"UnknownLayerType", [](json& m) { Ground(m)["type"] = "hexlayer"; }, "unknown layer type 'hexlayer'",
     std::nullopt},
    // Sizes a file declares are checked before anything is allocated for them.
    {"HugeMap", [](json& m) { m["width"] = 46341, m["height"] = 46341; }, "a map of 46341×46341 tiles is too large",
     std::nullopt},
    {"LongMap", [](json& m) { m["width"] = 2147483647, m["height"] = 1; }, "is too large", std::nullopt},
    {"HugeCompressedLayer",
     [](json& m) {
         // 46341 * 46341 = 2147488281, just above the largest 32-bit int, 2147483647, so a product
         // worked out in int would overflow instead of looking too large. The map itself stays 2
         // by 1, so it is the layer's own size that must be checked.
         Ground(m)["width"] = 46341, Ground(m)["height"] = 46341;
         Ground(m)["encoding"] = "base64", Ground(m)["compression"] = "zlib", Ground(m)["data"] = "eJxjZIAAAAAQAAI=";
     },
     "layer 'Ground': a layer of 46341×46341 tiles is too large", std::nullopt},
    {"MoreCellsThanDeclared", [](json& m) { Ground(m)["encoding"] = "csv", Ground(m)["data"] = "1,0,1,0,1,0"; },
     "holds more than 2 cells, not width × height = 2", std::nullopt},
    {"TileIdNearTwoToThe31",
     [](json& m) {
         // The largest 32-bit int: adding even 1 to it, as for a count or a first id, would
         // overflow.
         m["tilesets"][0]["tiles"] = json::array({{{"id", 2147483647}}});
     },
     "tile id 2147483647 is not below", std::nullopt},
    {"HugeTileCount", [](json& m) { m["tilesets"][0]["tilecount"] = 2147483647; }, "'tilecount' is more than",
     std::nullopt},
    {"TileIdsIntoTheFlipBits", [](json& m) { m["tilesets"][0]["firstgid"] = 268435455; }, "tile ids run past",
     std::nullopt},
    {"DeepGroups",
     [](json& m) {
         // A copy, because Ground(m) is overwritten at the end. Each round wraps the layer so far
         // in one more group, which gives 20 levels against a limit of 16.
         json layer = Ground(m);
         for (int i = 0; i < 20; ++i) layer = {{"type", "group"}, {"name", "g"}, {"layers", json::array({layer})}};
         Ground(m) = layer;
     },
     "group layers nest more than 16 deep", std::nullopt},
    {"TooManyObjects",
     [](json& m) {
         // Adds ids 100 to 10099, which makes 10000 new objects and 10002 with the two already
         // there. Starting at 100 avoids ids 1 and 7, which would cause the duplicate id error
         // instead.
         json& objects = m["layers"][1]["objects"];
         for (int id = 100; id < 10100; ++id) objects.push_back({{"id", id}, {"x", 0}, {"y", 0}});
     },
     "more than 10000 objects", std::nullopt},
    {"TooManyPoints",
     [](json& m) {
         // 5000 points pass the minimum of 3 and exceed the limit of 4096, so only the upper limit
         // can refuse them.
         json points = json::array();
         for (int i = 0; i < 5000; ++i) points.push_back({{"x", i}, {"y", i % 2}});
         Coin(m)["polygon"] = points;
     },
     "more than 4096 points", 7},
    {"FarAwayObject", [](json& m) { Coin(m)["x"] = 1e300; }, "'x' is out of range", 7},
    {"IntPropertyPastInt", [](json& m) { Coin(m)["properties"][0]["value"] = 10000000000LL; },
     "declared int but holds 10000000000", 7},
    {"HugeFloatProperty",
     [](json& m) {
         // A float can hold 1e30, as its maximum is about 3.4e38. The loader's limit is therefore
         // narrower than the type's range.
         Coin(m)["properties"][0] = {{"name", "Boost"}, {"type", "float"}, {"value", 1e30}};
     },
     "property 'Boost' is declared float but holds 1e+30", 7},
    {"TooManyProperties",
     [](json& m) {
         // 600 entries join the one already there, 601 against a limit of 512. They carry no type,
         // which the Tiled format reads as string.
         json& list = Coin(m)["properties"];
         for (int i = 0; i < 600; ++i) {
             // The double braces make an object with one member; single braces would make an array
             // of two strings.
             json entry = {{"value", "x"}};
             entry["name"] = std::to_string(i);
             list.push_back(entry);
         }
     },
     "holds more than 512 entries", 7},
    {"DeepPropertyValue", nullptr, "nests values more than 64 deep", std::nullopt, DeepValueMap()},
    {"NumberPastDouble", nullptr, "not JSON", std::nullopt, R"({"type": "map", "width": 1e999})"},
};

TEST(TiledLoaderOptionsTest, CallerGivenClassesReplaceTheProjectsList) {
    TiledLoadOptions options;
    // No project types are set here, so these two names are all the classes the loader knows. The
    // error below lists them sorted, not in the order given.
    options.knownClasses = {"Spawn", "Coin"};
    json map = GoodMap();
    ASSERT_TRUE(TiledLoader::Parse(map.dump(), "levels/ok.tmj", options).Ok());
    Coin(map)["type"] = "Jumper";
    auto result = TiledLoader::Parse(map.dump(), "levels/bad.tmj", options);
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().message.find("object 7: unknown class 'Jumper' (known: Coin, Spawn)"), std::string::npos)
        << result.Error().message;
}

// Shipped maps may share tilesets kept beside their folder once the caller allows that folder.
TEST(TiledLoaderOptionsTest, AWiderTilesetRootAdmitsSharedTilesets) {
    TiledLoadOptions options;
    options.readFile = [](const std::filesystem::path& file) -> std::optional<std::string> {
        // The path must arrive with its ".." already resolved: assets/levels joined with
        // ../shared/good.tsj becomes assets/shared/good.tsj.
        if (file.generic_string() != "assets/shared/good.tsj") return std::nullopt;
        return gFiles.at("levels/tilesets/good.tsj");
    };
    json map = GoodMap();
    SetTileset(map, "../shared/good.tsj");
    // Without a tilesetRoot the limit is the map's own folder, assets/levels, and the shared
    // folder lies outside it.
    EXPECT_FALSE(TiledLoader::Parse(map.dump(), "assets/levels/a.tmj", options).Ok());
    options.tilesetRoot = "assets";
    auto result = TiledLoader::Parse(map.dump(), "assets/levels/a.tmj", options);
    ASSERT_TRUE(result.Ok()) << result.Error().message;
    EXPECT_EQ(result.Value().tilesets[0].name, "g");
    // The source stays as the map wrote it, not as the resolved path that was read.
    EXPECT_EQ(result.Value().tilesets[0].source, "../shared/good.tsj");
}

INSTANTIATE_TEST_SUITE_P(Cases, TiledBadMapTest, ::testing::ValuesIn(kBadMaps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qe
