/*
 * Checks the Tiled map loader on XML input, chiefly by turning each loaded map into text and
 * comparing strings. The paired tests load one map from its .tmj and its .tmx file and require the
 * same text from both. The remaining tests hand XML to the parser directly, or a JSON map with an
 * XML tileset, and check single values or the wording of a refusal. Failed loads come back as
 * results carrying a message, so a test asserts success or failure before it reads the value or
 * the error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/tiled/TiledLoader.h"
#include "engine/tiled/TiledProjectTypes.h"
#include "engine/tiled/TiledProperty.h"

// A map saved in Tiled's XML form must load to exactly what the same map saved as JSON loads to. The JSON
// fixtures beside the .tmx files were written by the editor from those very .tmx files (see the README there).
namespace qe {
namespace {

namespace fs = std::filesystem;
// Built at start-up, and kFixtureProject further down is built from it. Constants in one file are
// initialised from top to bottom, so this one has to stay above the other.
const fs::path kFixtures = fs::path(QUORREL_TEST_FIXTURES) / "tiled";

// Writes one line per property and then recurses into its members with a deeper indent, so a class
// property appears as a small tree. A property without members ends the recursion, because the
// loop over an empty list writes nothing.
void Describe(std::ostream& out, const TiledProperties& properties, const std::string& indent) {
    for (const TiledProperty& p : properties.All()) {
        out << indent << p.name << " " << TiledKindName(p.kind) << " [" << p.propertyType << "] ";
        std::visit(
            [&](const auto& v) {
                // The variant can hold a Color, which is written channel by channel. The other
                // alternatives go through their own stream operator, so a new alternative needs
                // either such an operator or a branch here.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Color>)
                    out << v.r << "," << v.g << "," << v.b << "," << v.a;
                else
                    out << v;
            },
            p.value);
        // Whether a value came from a default is part of the text, so the two forms must agree on
        // that as well as on the value itself.
        out << (p.fromDefault ? " default" : "") << " " << p.enumName << "\n";
        Describe(out, p.members, indent + "  ");
    }
}

// Walks a layer depth first: its own fields, properties, cells, objects, then child layers by
// calling itself with a deeper indent. The order of the children is kept, so two maps with the
// same layers in another order give different text.
void Describe(std::ostream& out, const TiledLayer& layer, const std::string& indent) {
    out << indent << "layer " << static_cast<int>(layer.kind) << " " << layer.id << " " << layer.name << " ["
        << layer.className << "] " << layer.visible << " " << layer.opacity << " " << layer.offset.x << ","
        << layer.offset.y << " " << layer.width << "x" << layer.height << " " << layer.image << "\n";
    Describe(out, layer.properties, indent + "  ");
    // Cells are written as raw numbers with a comma after each one. A layer without cells still
    // gets its line break, which keeps the text aligned line by line.
    for (const TiledCell& cell : layer.cells) out << cell.Raw() << ",";
    out << "\n";
    for (const TiledObject& o : layer.objects) {
        // Kinds and shapes are cast to int, since only equality between the two forms matters and
        // a number is enough for that.
        out << indent << " object " << o.id << " " << o.name << " [" << o.className << "] " << static_cast<int>(o.shape)
            << " " << o.x << "," << o.y << " " << o.width << "x" << o.height << " r" << o.rotation << " " << o.visible
            << " tile " << o.tile.Raw() << " text " << o.text << " points";
        for (const Vec2& point : o.points) out << " " << point.x << "," << point.y;
        out << "\n";
        Describe(out, o.properties, indent + "   ");
    }
    for (const TiledLayer& child : layer.layers) Describe(out, child, indent + "  ");
}

// Everything a map holds, as text, so that a difference shows as a readable line of a failed comparison.
std::string Describe(const TiledMap& map) {
    // The stream keeps its default precision of six significant digits, so floating-point values
    // that differ only beyond that produce the same text.
    std::ostringstream out;
    out << map.width << "x" << map.height << " tiles of " << map.tileWidth << "x" << map.tileHeight << " ["
        << map.className << "]\n";
    Describe(out, map.properties, "  ");
    // For a source of "a/t.tsx" the text holds "a/t", the same as for "a/t.tsj". An embedded
    // tileset with an empty source stays empty, because removing the extension of an empty path
    // changes nothing.
    for (const TiledTileset& t : map.tilesets) {
        // The external file is named by its own form's extension; all else must agree.
        out << "tileset " << t.firstGid << " " << t.name << " [" << t.className << "] "
            << fs::path(t.source).replace_extension().string() << " " << t.tileWidth << "x" << t.tileHeight << " "
            << t.tileCount << " " << t.columns << " " << t.margin << " " << t.spacing << " " << t.image << " "
            << t.imagePath.string() << " " << t.imageWidth << "x" << t.imageHeight << "\n";
        Describe(out, t.properties, "  ");
        for (const TiledTile& tile : t.tiles) {
            out << " tile " << tile.id << " [" << tile.className << "] " << tile.image << "\n";
            Describe(out, tile.properties, "   ");
        }
    }
    for (const TiledLayer& layer : map.layers) Describe(out, layer, "");
    return out.str();
}

// A failed load is recorded with ADD_FAILURE, since the fatal ASSERT macros cannot be used in a
// function that returns a value. The caller then goes on with an empty map, and the test still
// counts as failed.
TiledMap Load(const fs::path& file, const TiledLoadOptions& options) {
    auto result = TiledLoader::LoadFile(file, options);
    if (!result.Ok()) {
        ADD_FAILURE() << result.Error().message;
        return {};
    }
    return std::move(result).Value();
}

// Loads each project file once and keeps it for the rest of the run. Callers store the address of
// the returned object in their options. That is sound because a std::map does not move its
// elements when others are inserted.
const TiledProjectTypes& Project(const fs::path& file) {
    static std::map<fs::path, TiledProjectTypes> loaded;
    auto it = loaded.find(file);
    if (it == loaded.end()) {
        auto result = TiledProjectTypes::LoadFile(file);
        EXPECT_TRUE(result.Ok()) << (result.Ok() ? "" : result.Error().message);
        // A project that fails to load is cached as an empty one, so the failure is reported once
        // for that file and not by each later test that asks for it.
        it = loaded.emplace(file, result.Ok() ? std::move(result).Value() : TiledProjectTypes{}).first;
    }
    return it->second;
}

// One map in two forms. The stem is a path without an extension, to which the test adds .tmj and
// .tmx. A dot in the file name would be taken for an extension and the part after it replaced.
struct Pair {
    std::string name;
    fs::path stem;
    // The project whose types complete the objects; empty for none.
    fs::path project;
};

// GoogleTest finds this function by the type of its argument and uses it in messages. Without it a
// parameter would be printed as raw bytes.
void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.name; }

class TiledXmlPairTest : public ::testing::TestWithParam<Pair> {};

TEST_P(TiledXmlPairTest, XmlAndJsonFormsLoadTheSame) {
    TiledLoadOptions options;
    // With no project the types stay unset and the map is loaded from its own data alone. Both
    // loads below share the same options, so a difference can only come from the form of the file.
    if (!GetParam().project.empty()) options.types = &Project(GetParam().project);
    const std::string json = Describe(Load(fs::path(GetParam().stem).replace_extension(".tmj"), options));
    const std::string xml = Describe(Load(fs::path(GetParam().stem).replace_extension(".tmx"), options));
    // Two maps that both came out empty would compare equal. Asking for more than 100 characters
    // makes sure that there was real content to compare.
    EXPECT_GT(json.size(), 100u);
    EXPECT_EQ(xml, json);
}

const fs::path kFixtureProject = kFixtures / "source" / "fixture.tiled-project";

// The lambda at the end makes each name part of the test's name, so the names must be unique and
// consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, TiledXmlPairTest,
    ::testing::Values(Pair{"Csv", kFixtures / "encoding-csv", {}}, Pair{"Base64", kFixtures / "encoding-base64", {}},
                      Pair{"Zlib", kFixtures / "encoding-zlib", {}}, Pair{"Gzip", kFixtures / "encoding-gzip", {}},
                      // An external .tsx beside an embedded tileset.
                      Pair{"External", kFixtures / "external", {}},
                      // Every shape and property kind, classes and enums completed from the project.
                      Pair{"Objects", kFixtures / "objects", kFixtureProject},
                      // A shipped level, converted by tools/levels/tmj_to_tmx.py with its tileset as .tsx.
                      Pair{"ShippedLevel", kFixtures / "shipped" / "level01",
                           fs::path(QUORREL_SOURCE_ASSETS) / "levels" / "quorrel.tiled-project"}),
    [](const auto& info) { return info.param.name; });

// Puts the XML declaration in front of the body and parses it with default options. The name
// matters in two ways: its extension selects the form, and error messages start with it.
TiledResult<TiledMap> ParseXml(const std::string& body, const std::string& name = "levels/bad.tmx") {
    const std::string text = "<?xml version=\"1.0\"?>\n" + body;
    return TiledLoader::Parse(text, name, {});
}

// Leaves the map element open, so each user appends its content and the closing tag. The map is 3
// cells wide and 1 high, hence three cells per layer, and its tileset of 4 tiles covers the ids 1
// to 4.
constexpr const char* kHead =
    R"(<map orientation="orthogonal" width="3" height="1" tilewidth="16" tileheight="16">)"
    R"(<tileset firstgid="1" name="t" tilewidth="16" tileheight="16" tilecount="4" columns="4"/>)";

// Tile data without an encoding lists one <tile> per cell; it must read like the CSV it stands for.
TEST(TiledXmlTest, TileElementsReadLikeCsv) {
    // The tile element without a gid stands for an empty cell, like the 0 in the CSV. The third
    // number is 2147483648 + 3: the top bit marks a horizontal flip and the remainder is tile 3,
    // which the last two expectations check separately.
    const std::string listed = std::string(kHead) +
                               R"(<layer name="G" width="3" height="1"><data>
      <tile gid="1"/><tile/><tile gid="2147483651"/></data></layer></map>)";
    const std::string csv = std::string(kHead) +
                            R"(<layer name="G" width="3" height="1"><data encoding="csv">1,0,2147483651</data>)"
                            R"(</layer></map>)";
    auto a = ParseXml(listed);
    auto b = ParseXml(csv);
    ASSERT_TRUE(a.Ok()) << a.Error().message;
    ASSERT_TRUE(b.Ok()) << b.Error().message;
    EXPECT_EQ(Describe(a.Value()), Describe(b.Value()));
    EXPECT_EQ(a.Value().layers[0].cells[2].gid, 3u);
    EXPECT_TRUE(a.Value().layers[0].cells[2].FlippedHorizontally());
}

// A string property of several lines is stored as the element's text; the name of the file decides the form,
// and a file named otherwise is judged by its first character.
TEST(TiledXmlTest, MultilineTextAndFormByContent) {
    const std::string body = std::string(kHead) +
                             "<properties><property name=\"Story\">Once upon\na time</property></properties>"
                             "<layer name=\"G\" width=\"3\" height=\"1\"><data encoding=\"csv\">0,0,0</data></layer>"
                             "</map>";
    // This name has no extension, so the leading '<' has to decide for XML.
    auto loaded = ParseXml(body, "levels/unnamed-map");
    ASSERT_TRUE(loaded.Ok()) << loaded.Error().message;
    EXPECT_EQ(loaded.Value().properties.String("Story"), "Once upon\na time");
    // The same text under a .tmj name must fail as JSON. The extension wins over the content, and
    // there is no second attempt as XML.
    auto asJson = ParseXml(body, "levels/x.tmj");
    ASSERT_FALSE(asJson.Ok());
    EXPECT_NE(asJson.Error().message.find("not JSON"), std::string::npos) << asJson.Error().message;
}

// A body to be refused, with a part of the message it must produce. The reason is searched for as
// a substring, so rewording a loader message means changing the matching case here.
struct BadXml {
    std::string name;
    std::string body;
    std::string reason;
};

void PrintTo(const BadXml& bad, std::ostream* out) { *out << bad.name; }

class TiledBadXmlTest : public ::testing::TestWithParam<BadXml> {};

// Each refusal names the map and says why; none of them may crash, hang or expand anything.
TEST_P(TiledBadXmlTest, IsRefusedWithItsReason) {
    auto result = ParseXml(GetParam().body);
    ASSERT_FALSE(result.Ok());
    const std::string& message = result.Error().message;
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // test for a prefix.
    EXPECT_EQ(message.rfind("levels/bad.tmx: ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
}

// Wraps tile data in a layer of 3 by 1 cells inside an otherwise valid map, so that the data is
// the only thing left to refuse.
std::string Layer(const std::string& data) {
    return std::string(kHead) + "<layer name=\"G\" width=\"3\" height=\"1\">" + data + "</layer></map>";
}

// Does the same for objects, placing them in an object group of a valid map.
std::string Objects(const std::string& objects) {
    return std::string(kHead) + "<objectgroup name=\"O\">" + objects + "</objectgroup></map>";
}

// Most cases spoil one detail. ShortCsv gives "1,2" where 3 x 1 cells are due, and BrokenPoint
// leaves the comma out of its second point. The latter expects a text about a JSON object although
// its input is XML, so that wording has to fit both forms.
INSTANTIATE_TEST_SUITE_P(
    Cases, TiledBadXmlTest,
    ::testing::Values(
        BadXml{"Malformed", "<map width=\"3\"><layer></map>", "not XML within the limits (the text does not parse"},
        BadXml{"EntityExpansion",
               "<!DOCTYPE map [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]><map>&b;</map>",
               "document type declaration"},
        BadXml{"ExternalEntity", "<!DOCTYPE map SYSTEM \"/etc/passwd\"><map/>", "document type declaration"},
        BadXml{"Nesting",
               std::string(kHead) +
                   [] {
                       // Opens 70 groups and closes all of them, so the text is well formed and
                       // only its depth, beyond the limit of 64, can cause the refusal.
                       std::string deep;
                       for (int i = 0; i < 70; ++i) deep += "<group name=\"g\">";
                       for (int i = 0; i < 70; ++i) deep += "</group>";
                       return deep;
                   }() +
                   "</map>",
               "nests elements more than 64 deep"},
        BadXml{"NotAMap", "<tileset name=\"t\" tilewidth=\"16\" tileheight=\"16\"/>", "its type is 'tileset'"},
        BadXml{"OtherRoot", "<svg/>", "its type is 'svg'"},
        BadXml{"WidthNotANumber",
               R"(<map orientation="orthogonal" width="wide" height="1" tilewidth="16" tileheight="16"/>)",
               "'width' must be an integer"},
        BadXml{"Infinite", Layer("<data encoding=\"csv\"><chunk x=\"0\" y=\"0\" width=\"3\" height=\"1\"/></data>"),
               "chunked (infinite) layers"},
        BadXml{"Zstd", Layer("<data encoding=\"base64\" compression=\"zstd\">AAAA</data>"),
               "unsupported tile data compression 'zstd'"},
        BadXml{"ShortCsv", Layer("<data encoding=\"csv\">1,2</data>"), "holds 2 cells"},
        BadXml{"BadGid", Layer("<data><tile gid=\"x\"/><tile/><tile/></data>"), "is not a tile id"},
        BadXml{"Template", Objects("<object id=\"1\" template=\"coin.tx\"/>"), "object templates are not supported"},
        BadXml{"TwoPointPolygon", Objects("<object id=\"1\"><polygon points=\"0,0 1,1\"/></object>"),
               "a polygon needs at least 3 points"},
        BadXml{"BrokenPoint", Objects("<object id=\"1\"><polyline points=\"0,0 11\"/></object>"),
               "a polygon point must be a JSON object"},
        BadXml{"BoolNotABool",
               Objects("<object id=\"1\"><properties><property name=\"on\" type=\"bool\" value=\"yes\"/>"
                       "</properties></object>"),
               "property 'on' is declared bool but holds \"yes\""},
        BadXml{"IntNotAnInt",
               Objects("<object id=\"1\"><properties><property name=\"n\" type=\"int\" value=\"1.5\"/>"
                       "</properties></object>"),
               "property 'n' is declared int but holds 1.5"},
        BadXml{"FarObject", Objects("<object id=\"1\" x=\"1e9\"/>"), "'x' is out of range"},
        BadXml{"DuplicateIds", Objects("<object id=\"4\"/><object id=\"4\"/>"), "the id is used by two objects"}),
    [](const auto& info) { return info.param.name; });

// Every element and attribute counts against the same value budget as the JSON form, before anything is kept.
TEST(TiledXmlTest, AFileOfCountlessElementsIsRefusedWhileReading) {
    // At four bytes for each element, 8 MiB holds about 2.09 million of them, just over the limit
    // of 2000000. Stopping 100 bytes early leaves room for the closing tag and the declaration, so
    // the whole text stays below 8 MiB.
    std::string body = std::string(kHead);
    body.reserve(8u << 20);
    while (body.size() < (8u << 20) - 100) body += "<a/>";
    body += "</map>";
    auto result = ParseXml(body);
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().message.find("more than 2000000 elements and attributes"), std::string::npos)
        << result.Error().message;
}

// An external .tsx is read as XML whatever the map's form, and a broken one is refused by name.
TEST(TiledXmlTest, ExternalTsxIsReadAndABrokenOneRefused) {
    // The map itself is JSON and only the tileset is XML. Its single cell holds 2, and with a
    // firstgid of 1 that is the tile with local id 2 - 1 = 1, the Crate.
    const std::string map = R"({"type":"map","orientation":"orthogonal","width":1,"height":1,"tilewidth":16,
      "tileheight":16,"tilesets":[{"firstgid":1,"source":"t.tsx"}],
      "layers":[{"type":"tilelayer","name":"G","width":1,"height":1,"data":[2]}]})";
    std::string tileset = R"(<tileset name="t" tilewidth="16" tileheight="16" tilecount="2" columns="2">
      <tile id="1" type="Crate"><properties><property name="w" type="float" value="2.5"/></properties></tile>
      </tileset>)";
    TiledLoadOptions options;
    // The reader ignores the path and returns the current content of the captured string.
    // Reassigning that string below is therefore enough to make the second parse see a broken
    // tileset with the same options.
    options.readFile = [&](const fs::path&) { return std::optional<std::string>(tileset); };
    auto loaded = TiledLoader::Parse(map, "levels/a.tmj", options);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error().message;
    // Stops the test if the tile is missing, since the next lines dereference the pointer.
    ASSERT_NE(loaded.Value().TileOf(2), nullptr);
    EXPECT_EQ(loaded.Value().TileOf(2)->className, "Crate");
    EXPECT_DOUBLE_EQ(loaded.Value().TileOf(2)->properties.Float("w"), 2.5);
    // The start tag is cut off, so this is not well-formed XML. The expected message names the map
    // first and then the tileset, which tells a user which of the two files to mend.
    tileset = "<tileset name=\"t\"";
    auto broken = TiledLoader::Parse(map, "levels/a.tmj", options);
    ASSERT_FALSE(broken.Ok());
    EXPECT_NE(broken.Error().message.find("levels/a.tmj: tileset 't.tsx': external tileset is not XML"),
              std::string::npos)
        << broken.Error().message;
}

}  // namespace
}  // namespace qe
